#pragma once
// The diagnostic trace: a file of lines, written only while it is switched on ("-d").

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace qv {

class Diagnostyka {
 public:
  bool wlaczona() const;
  void wlacz(bool wlacz = true);
  // Where the lines go; without a file they go to the standard error stream.
  void ustawPlik(const std::filesystem::path& plik);
  std::filesystem::path plik() const;

  // One line, only while the trace is on. Line ends inside the text become blanks, so one
  // call is always one line.
  void trace(std::string_view tekst);
  // "nazwa: wartosc"
  void trace(std::string_view nazwa, std::string_view wartosc);

 private:
  mutable std::mutex mutex_;
  bool wlaczona_ = false;
  std::filesystem::path plik_;
  std::ofstream strumien_;
};

// The trace object: the same at every call, shared by the program and the library.
Diagnostyka& DIAGNOSTYKA();

}  // namespace qv
