#pragma once
// The sending log "Raporty/PortalisRef.log" in the program folder: three lines for every
// sending attempt the user confirmed, appended before the document goes to the gateway.
// The file is readable and writable by its owner only, and it never holds the document or
// anything of the authorisation data beyond the person's identification.

#include <filesystem>
#include <string>

namespace qv {

class DziennikWysylek {
 public:
  explicit DziennikWysylek(std::filesystem::path katalogProgramu);
  std::filesystem::path plik() const;
  // Appends the lines, each ended with a line break; false when the file cannot be written.
  bool Dopisz(const std::string& tekst);

 private:
  std::filesystem::path katalog_;
};

}  // namespace qv
