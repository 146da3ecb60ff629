#pragma once
// The texts that the suite's printouts put on paper (Szablony): a title, a header and a footer
// of the RW and of the RN printout, and a signature, kept in "Szablony.xml" of a folder (the
// company's root folder by default).
//
// A file that is there but cannot be read is reported and not taken as seven empty texts: the
// object then refuses to save, so that the unread file is never written over.

#include <filesystem>
#include <optional>
#include <string>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API Szablony {
 public:
  // The folder is fixed when the object is made.
  explicit Szablony(std::optional<std::filesystem::path> katalog = std::nullopt);

  std::string RWTytul, RWNaglowek, RWStopka, RNTytul, RNNaglowek, RNStopka, RPodpis;

  // True when the texts are the file's (or the file is not there: all empty). False, with a
  // notice, when the file cannot be read.
  bool load();
  // Writes the texts, blanks around them cut. False, with a notice, when the file could not
  // be written or was not read.
  bool save();

  std::filesystem::path plik() const { return cKatalog / "Szablony.xml"; }

 private:
  std::filesystem::path cKatalog;
  bool nieczytelny_ = false;
};

}  // namespace vivevodo
