/*
 * Finds and starts the annual-return program of a tax year, and turns saved set files into list
 * entries. Starting goes from plikProgramu, which picks the path by year, through argumenty to the
 * launch. Listing walks the year's folder, reads the .pit files one by one, sorts the entries and
 * then drops copies, a step that relies on the sort order. The program folder and the download
 * address are process-wide settings behind one mutex.
 */
#include "lib/setfile/Yearender.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVBinEksport.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/settings/Katalogi.h"
#include "platform/settings/Rejestr.h"
#include "platform/settings/UruchomProgram.h"
#include "platform/tables/KontekstDanych.h"

namespace vivevodo {

namespace fs = std::filesystem;

namespace {

// The programs of 2018 and later carry the year in their name; the older ones were one
// program per installation folder.
constexpr int kPierwszyRokWKatalogu = 2018;

// The two strings are read and written with m held, and the accessors hand out copies, so a caller
// keeps no reference into the shared state.
struct Ustawienia {
  std::mutex m;
  std::string katalogProgramu;
  std::string adresPobierania = "www.yearender.example/pobierz";
};

// The static local is built on the first call, under the language's own guard, so the settings can
// be used whatever the order in which other globals are initialised.
Ustawienia& ustawienia() {
  static Ustawienia u;
  return u;
}

std::string katalogKorzenia() { return qv::DaneHosta().katalogKorzenia.string(); }

// A file that cannot be asked counts as the oldest.
fs::file_time_type czasZapisu(const fs::path& p) {
  // The error_code form does not throw, which matters because this runs inside a sort comparison.
  std::error_code e;
  auto t = fs::last_write_time(p, e);
  return e ? fs::file_time_type::min() : t;
}

bool rozszerzeniePit(const fs::path& p) {
  std::string r = p.extension().string();
  // The parameter is unsigned char because std::tolower is undefined for the negative values a
  // plain char may hold for non-ASCII bytes.
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r == ".pit";
}

}  // namespace

PozycjaZestawien PozycjaZestawien::wspolnik(std::string imie, std::string nazwisko, std::string nip, std::string pesel) {
  PozycjaZestawien p;
  p.rodzaj = 2;
  p.imie = std::string(qv::Obetnij(imie));
  p.nazwisko = std::string(qv::Obetnij(nazwisko));
  p.nip = std::string(qv::Obetnij(nip));
  p.pesel = std::string(qv::Obetnij(pesel));
  p.nazwaSortowania = p.nazwisko + " " + p.imie;
  p.nazwaWyswietlana = p.imie + " " + p.nazwisko;
  return p;
}

std::string Yearender::KatalogProgramu() {
  std::lock_guard l(ustawienia().m);
  return ustawienia().katalogProgramu.empty() ? qv::KatalogPlikuWykonywalnego() : ustawienia().katalogProgramu;
}

void Yearender::UstawKatalogProgramu(std::string katalog) {
  std::lock_guard l(ustawienia().m);
  ustawienia().katalogProgramu = std::move(katalog);
}

std::string Yearender::AdresStronyPobierania() {
  std::lock_guard l(ustawienia().m);
  return ustawienia().adresPobierania;
}

void Yearender::UstawAdresStronyPobierania(std::string adres) {
  std::lock_guard l(ustawienia().m);
  ustawienia().adresPobierania = std::move(adres);
}

std::string Yearender::instPath(std::optional<int> rok) {
  // Without a year the last finished one is taken: a call made during 2024 looks for the key
  // "Software\Yearender 2023".
  int r = rok.value_or(qv::Data::dzisiaj().rok() - 1);
  return qv::QUERYREGISTRY(qv::HKEY_CURRENT_USER, "Software\\Yearender " + std::to_string(r), "InstPath");
}

// For 2019 the result is "qv2019" in the program folder; for 2015 it is "Rok" in the registered
// folder. An empty path means that no folder is registered, and callers must test for it.
fs::path Yearender::plikProgramu(int rok) {
  if (rok >= kPierwszyRokWKatalogu) return qv::Sciezka(KatalogProgramu()) / ("qv" + std::to_string(rok));
  std::string folder = instPath(rok);
  if (qv::Pusty(folder)) return {};
  return qv::Sciezka(folder) / "Rok";
}

bool Yearender::jestZainstalowane(int rok) {
  fs::path p = plikProgramu(rok);
  return !p.empty() && qv::IstniejePlik(p.string());
}

void Yearender::pobierz(std::optional<int>) { qv::OPENWEB(AdresStronyPobierania()); }

std::vector<std::string> Yearender::argumenty(const std::vector<ArgumentProgramu>& dodatkowe) {
  std::vector<std::string> a;
  if (qv::DIAGNOSTYKA().wlaczona()) a.push_back("-d");
  a.push_back("-f");
  a.push_back(qv::SciezkaRzeczywista(katalogKorzenia()));
  // The caller's order is kept. A file "a.pit" followed by the option {"x", "1"} adds "a.pit",
  // "-x", "1" after the company folder.
  for (const ArgumentProgramu& arg : dodatkowe) {
    if (const auto* plik = std::get_if<std::string>(&arg)) {
      a.push_back(*plik);
    } else {
      const auto& [nazwa, wartosc] = std::get<std::pair<std::string, std::string>>(arg);
      a.push_back("-" + nazwa);
      a.push_back(wartosc);
    }
  }
  return a;
}

void Yearender::uruchom(int rok, const std::vector<ArgumentProgramu>& dodatkowe) {
  fs::path program = plikProgramu(rok);
  if (program.empty()) return;
  // Each value is one argument of its own: nothing in a name or a path can become an option.
  qv::UruchomProgram(program.string(), rok >= kPierwszyRokWKatalogu ? argumenty(dodatkowe) : std::vector<std::string>{});
}

void Yearender::DrukujZestawienieIUPODoPDF(int rok, const std::string& plikZestawu, const std::string& celPDF) {
  std::vector<std::string> a;
  if (qv::DIAGNOSTYKA().wlaczona()) a.push_back("-d");
  // The set file goes last, as the positional argument, after the -pdf option and its target.
  a.insert(a.end(), {"-f", qv::SciezkaRzeczywista(katalogKorzenia()), "-pdf", celPDF, plikZestawu});
  qv::UruchomProgram((qv::Sciezka(KatalogProgramu()) / ("qv" + std::to_string(rok))).string(), a, true);
}

std::optional<PozycjaZestawien> Yearender::WczytajInformacjeOZestawieniu(const fs::path& plik) {
  std::string blad;
  auto s = PlikZestawu::czytaj(plik, &blad);
  if (!s) {
    qv::DIAGNOSTYKA().trace("Yearender: pominięty plik " + plik.string(), blad);
    return std::nullopt;
  }
  // The values are read strictly in their stored order, so a read must stay even where its result
  // is dropped; leaving one out would shift the fields after it.
  QVBinEksport lista{qv::Wartosc(s->zawartosc)};
  if (lista.CzytajC() != "Wersja") return std::nullopt;
  // Format 24 is refused and 25 accepted; the check comes before the reads that depend on that
  // layout.
  if (lista.CzytajN() < qv::Liczba(25)) return std::nullopt;
  lista.CzytajC();  // the tax year
  PozycjaZestawien p;
  p.uid = lista.CzytajC();
  p.kodInformacji = lista.CzytajC();
  p.opis = lista.CzytajC();
  p.informacjaSzczegolowa = lista.CzytajC();
  lista.Czytaj();  // the company folder the set was made for
  p.imie = lista.CzytajC();
  p.nazwisko = lista.CzytajC();
  p.nazwaSortowania = p.nazwisko + " " + p.imie;
  p.nazwaWyswietlana = p.imie + " " + p.nazwisko;
  p.plik = plik.string();
  p.dataModyfikacji = s->opis.dataModyfikacji;
  return p;
}

std::vector<PozycjaZestawien> Yearender::WczytajInformacjeOZestawieniach(int rok, bool wszystkieKopie) {
  std::vector<PozycjaZestawien> w;
  fs::path folder = qv::DaneHosta().katalogRoku(rok) / "Yearender";
  std::error_code e;
  // A missing folder sets the error code at once and gives an empty list. A failure while stepping
  // on ends the walk with the entries gathered so far.
  for (fs::directory_iterator it(folder, e), koniec; !e && it != koniec; it.increment(e)) {
    if (!rozszerzeniePit(it->path()) || !it->is_regular_file(e)) continue;
    if (auto p = WczytajInformacjeOZestawieniu(it->path())) w.push_back(std::move(*p));
  }
  std::sort(w.begin(), w.end(), SortPozycje);
  // The first entry of a UID stays, which is the newest file when the copies share a sort name.
  // Copies under different names keep the one whose name sorts first, whatever its age.
  if (!wszystkieKopie) {
    std::vector<PozycjaZestawien> bezKopii;
    for (auto& p : w)
      if (std::none_of(bezKopii.begin(), bezKopii.end(), [&](const auto& q) { return q.uid == p.uid; }))
        bezKopii.push_back(std::move(p));
    w = std::move(bezKopii);
  }
  return w;
}

qv::Data Yearender::ZInfoZestawieniaDataModyfikacji(const PozycjaZestawien& p) {
  std::string_view d = p.dataModyfikacji;
  // Text without a blank is kept whole, so a bare date works too. "2023.04.30 12:15:00" becomes
  // "2023.04.30" and then "20230430".
  d = d.substr(0, d.find(' '));
  // yyyy.mm.dd
  if (d.size() != 10 || d[4] != '.' || d[7] != '.') return qv::Data{};
  std::string rrrrmmdd = std::string(d.substr(0, 4)) + std::string(d.substr(5, 2)) + std::string(d.substr(8, 2));
  return qv::Data::zRRRRMMDD(rrrrmmdd);
}

bool Yearender::SortPozycje(const PozycjaZestawien& x, const PozycjaZestawien& y) {
  // The general entry leads.
  if (x.rodzaj == 1 || y.rodzaj == 1) return x.rodzaj < y.rodzaj;
  if (x.nazwaSortowania != y.nazwaSortowania) return x.nazwaSortowania < y.nazwaSortowania;
  // A partner's saved sets come before the partner's own entry.
  if (x.rodzaj != y.rodzaj) return x.rodzaj > y.rodzaj;
  if (x.rodzaj == 3) {
    if (x.uid != y.uid) return x.uid < y.uid;
    // Copies of one set: the newest file first, then the later save, then the shorter path.
    auto tx = czasZapisu(x.plik), ty = czasZapisu(y.plik);
    // File times are asked for only after name, kind and UID have tied, so entries that differ
    // earlier are ordered without touching the disk.
    if (tx != ty) return tx > ty;
    // Comparing the texts orders the moments, since the year-first form has fixed-width parts.
    if (x.dataModyfikacji != y.dataModyfikacji) return x.dataModyfikacji > y.dataModyfikacji;
    if (x.plik.size() != y.plik.size()) return x.plik.size() < y.plik.size();
    return x.plik < y.plik;
  }
  // Two partners of one name: still a fixed order, so the list does not jump about.
  if (x.nazwaWyswietlana != y.nazwaWyswietlana) return x.nazwaWyswietlana < y.nazwaWyswietlana;
  if (x.nip != y.nip) return x.nip < y.nip;
  return x.pesel < y.pesel;
}

}  // namespace vivevodo
