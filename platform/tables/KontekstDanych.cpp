/*
 * Turns a table name or path into a file on disk and holds the host settings which that search
 * depends on. A bare name must be a known table and is tried folder by folder, the first hit
 * winning; a path needs only a well-formed file name and is resolved one folder at a time.
 * RokZapytan changes the booking year in the shared context, and so the folder that bare names
 * lead to, until it is destroyed.
 */
#include "platform/tables/KontekstDanych.h"

#include <string>

#include "platform/tables/NazwyTabel.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// The entry of `katalog` named `nazwa`, letter case ignored (the accounting product's files
// come from a file system that ignores it).
std::optional<fs::path> wpisBezWielkosciLiter(const fs::path& katalog, const std::string& nazwa) {
  // With an error code the file system calls do not throw for a folder that is missing or
  // unreadable; it simply yields no entry.
  std::error_code ec;
  fs::path dokladny = katalog / nazwa;
  // An exact match wins over an entry that differs only in letter case, and spares reading the
  // folder.
  if (fs::exists(dokladny, ec)) return dokladny;
  std::string szukana = WielkieLitery(nazwa);
  for (fs::directory_iterator it(katalog, ec), koniec; !ec && it != koniec; it.increment(ec))
    if (WielkieLitery(it->path().filename().string()) == szukana) return it->path();
  return std::nullopt;
}

std::optional<fs::path> plikTabeli(const fs::path& katalog, const std::string& nazwa) {
  // An empty folder joined with a name would be looked up in the process's current directory.
  if (katalog.empty()) return std::nullopt;
  auto p = wpisBezWielkosciLiter(katalog, nazwa + ".dbf");
  std::error_code ec;
  if (p && fs::is_regular_file(*p, ec)) return p;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> KontekstDanych::znajdzTabele(std::string_view nazwaLubSciezka) const {
  std::string t(nazwaLubSciezka);
  for (char& c : t)
    if (c == '\\') c = '/';
  if (t.find('/') == std::string::npos) {
    if (!ZnanaTabela(t)) return std::nullopt;
    std::string nazwa = WielkieLitery(t);
    if (katalogDanych)
      if (auto p = plikTabeli(*katalogDanych, nazwa)) return p;
    if (!katalogKorzenia.empty()) {
      if (auto rok = wpisBezWielkosciLiter(katalogKorzenia, std::to_string(rokKsiegowy)))
        if (auto p = plikTabeli(*rok, nazwa)) return p;
      if (auto p = plikTabeli(katalogKorzenia, nazwa)) return p;
    }
    for (const fs::path& k : katalogiSlownikow)
      if (auto p = plikTabeli(k, nazwa)) return p;
    return std::nullopt;
  }
  fs::path sciezka(t);
  std::string nazwa = sciezka.filename().string();
  // A ".dbf" ending is taken off because plikTabeli adds its own: "dane/klient.DBF" is looked up
  // as "klient.dbf" in "dane".
  if (WielkieLitery(sciezka.extension().string()) == ".DBF") nazwa = sciezka.stem().string();
  if (!PoprawnaNazwa(nazwa)) return std::nullopt;
  // Each folder of the path is matched as the file name is, letter case ignored.
  fs::path katalog = sciezka.is_absolute() ? fs::path("/") : fs::path(".");
  for (const fs::path& czesc : sciezka.parent_path().relative_path()) {
    auto k = wpisBezWielkosciLiter(katalog, czesc.string());
    if (!k) return std::nullopt;
    katalog = *k;
  }
  return plikTabeli(katalog, nazwa);
}

fs::path KontekstDanych::katalogRoku(int rok) const { return katalogKorzenia / std::to_string(rok); }

bool KontekstDanych::istniejeRok(int rok) const {
  std::error_code ec;
  return fs::is_directory(katalogRoku(rok), ec);
}

// The year in force is saved before the body can change it, so nested objects restore their years
// in reverse order.
RokZapytan::RokZapytan(std::optional<int> rok) : przed_(DaneHosta().rokKsiegowy) {
  if (rok && *rok > 0 && DaneHosta().istniejeRok(*rok)) DaneHosta().rokKsiegowy = *rok;
}
RokZapytan::~RokZapytan() { DaneHosta().rokKsiegowy = przed_; }

// This object is shared by all threads, unlike the work areas, which each thread has for itself.
KontekstDanych& DaneHosta() {
  static KontekstDanych k;
  return k;
}

}  // namespace qv
