#pragma once
// Which window of the program has a set file open: one record per file in a folder of the
// user's own (never beside the set), holding the process that opened it, its host and the
// moment. A record whose process is gone (a crash, a kill) holds nothing: the next opening takes
// it over without a word, so no crash leaves a set locked. Off until the program's window turns
// it on (the unattended print, and tests of other things, write no record).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qv {

// A file as it lies on the disk: another save (the program's, replacing the file whole, or
// another program's writing it in place) gives another one.
struct StanPlikuNaDysku {
  unsigned long long urzadzenie = 0, wezel = 0;
  long long rozmiar = 0, sekundy = 0, nanosekundy = 0;
  bool operator==(const StanPlikuNaDysku&) const = default;
  // None when the file is not there.
  static std::optional<StanPlikuNaDysku> Odczytaj(const std::string& plik);
};

class BlokadaZestawu {
 public:
  // The folder of the records; none turns the records off (the default).
  static void UstawKatalog(std::optional<std::filesystem::path> katalog);
  static const std::optional<std::filesystem::path>& Katalog();

  // Takes the record of `plik` for this window. When another window, alive, holds it, `inny`
  // (when given) says which ("proces 1234 na komputerze x, od 2026.12.29 12:00:00") and nothing
  // is taken unless `przejmij`. nullptr when nothing was taken: records off, the folder cannot
  // be written (the set opens all the same), or another window holds it.
  static std::unique_ptr<BlokadaZestawu> Wez(const std::string& plik, std::string* inny = nullptr,
                                             bool przejmij = false);

  // Gives the record up, when it is still this window's.
  ~BlokadaZestawu();
  BlokadaZestawu(const BlokadaZestawu&) = delete;
  BlokadaZestawu& operator=(const BlokadaZestawu&) = delete;

  const std::filesystem::path& plikRekordu() const { return rekord_; }
  // The record is the one of `plik` (under any name that leads to it).
  bool Dotyczy(const std::string& plik) const;

 private:
  BlokadaZestawu(std::filesystem::path rekord, std::string zestaw, std::string tresc)
      : rekord_(std::move(rekord)), zestaw_(std::move(zestaw)), tresc_(std::move(tresc)) {}
  std::filesystem::path rekord_;
  std::string zestaw_;
  std::string tresc_;
};

}  // namespace qv
