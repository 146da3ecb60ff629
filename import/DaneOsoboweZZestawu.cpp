/*
 * Reads the persons and children out of another set file, describes them for the wizard and copies
 * the chosen ones into the open set. Reading yields a DaneZZestawu that the other functions only
 * look at, so nothing in the open set changes until PrzeniesDaneOsobowe runs. One table of options
 * drives both the list offered to the user and the copy, with the option's text as the link
 * between them.
 */
#include "import/DaneOsoboweZZestawu.h"

#include <exception>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"

namespace qv::import {

namespace {

struct Sposob {
  // Shown to the user and also compared in PrzeniesDaneOsobowe to find the chosen option, so the
  // texts must stay distinct and reach it unaltered.
  const char* tekst;
  // Pairs {person of the set, person of the file}, copied in this order; 0 ends.
  int kopie[2][2];
  bool dwieOsoby;   // offered only when the file holds two persons
  bool malzonkowie; // offered only when the open set is filed by spouses
};

// The order of the rows is the order of the offer. In the fourth row {2, 1} puts the file's first
// person into the set's second place, and {0, 0} fills the unused pair.
constexpr Sposob kSposoby[] = {
    {"Zaimportuj podatnika jako podatnika, a małżonka jako małżonka", {{1, 1}, {2, 2}}, true, true},
    {"Zaimportuj podatnika jako małżonka, a małżonka jako podatnika", {{1, 2}, {2, 1}}, true, true},
    {"Zaimportuj podatnika jako podatnika", {{1, 1}, {0, 0}}, false, false},
    {"Zaimportuj podatnika jako małżonka", {{2, 1}, {0, 0}}, false, true},
    {"Zaimportuj małżonka jako podatnika", {{1, 2}, {0, 0}}, true, false},
    {"Zaimportuj małżonka jako małżonka", {{2, 2}, {0, 0}}, true, true},
};

// Empty parts are skipped before the space is added, so a missing flat number leaves no double
// space: "Polna", "5", "", "Radom" gives "Polna 5 Radom".
std::string Polacz(std::initializer_list<std::string_view> czesci) {
  std::string w;
  for (auto c : czesci) {
    auto t = Obetnij(c);
    if (t.empty()) continue;
    if (!w.empty()) w += ' ';
    w += t;
  }
  return w;
}

}  // namespace

std::optional<DaneZZestawu> CzytajDaneZZestawu(const std::filesystem::path& plik, std::string* blad,
                                               std::string* przyczyna) {
  // Each failure leaves through here: `blad` gets the one fixed message, while the particular
  // reason goes to `przyczyna` and the trace. Either pointer may be null.
  auto zawiodlo = [&](const std::string& powod) -> std::optional<DaneZZestawu> {
    DIAGNOSTYKA().trace("ImportowanieDO", plik.string() + ": " + powod);
    if (blad) *blad = kBladCzytaniaZestawu;
    if (przyczyna) *przyczyna = powod;
    return std::nullopt;
  };
  // The library's reader checks the format, every size bound and every value kind; its reason
  // is the one the opening of the same file gives.
  std::string powod;
  auto struktura = vivevodo::PlikZestawu::czytaj(plik, &powod);
  if (!struktura) return zawiodlo(powod);
  if (!struktura->zawartosc) return zawiodlo("plik nie zawiera zestawienia");
  // A file that reads well can still hold values that fail to convert; a standard exception from
  // that becomes an ordinary failure instead of reaching the wizard.
  try {
    auto wynik = FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(*struktura->zawartosc));
    if (wynik.osoby.empty() || wynik.osoby.size() > 2) return zawiodlo("plik nie zawiera danych osobowych do przeniesienia");
    return DaneZZestawu{std::move(wynik.osoby), std::move(wynik.dzieci), std::move(wynik.uwagi),
                        std::move(wynik.uwagiDzieci)};
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("ImportowanieDO", plik.string() + ": " + e.what());
    return zawiodlo(PrzyczynaBledu(&e));
  }
}

std::vector<std::string> OpisOsob(const DaneZZestawu& d) {
  std::vector<std::string> linie;
  for (std::size_t i = 0; i < d.osoby.size() && i < 2; ++i) {
    const DaneOsoby& o = d.osoby[i];
    linie.push_back((i == 0 ? "Podatnik: " : "Małżonek: ") +
                    Polacz({Dana(o, DanaOsoby::Imie), Dana(o, DanaOsoby::Nazwisko)}));
    std::string adres = Polacz({Dana(o, DanaOsoby::Ulica), Dana(o, DanaOsoby::NrDomu), Dana(o, DanaOsoby::NrLokalu),
                                Dana(o, DanaOsoby::Miejscowosc)});
    if (!adres.empty()) linie.push_back(std::move(adres));
  }
  return linie;
}

// A file with one person and a set filed by spouses gets the third and fourth options; a file with
// two persons and a set filed by one gets the third and fifth.
std::vector<std::string> SposobyImportu(const DaneZZestawu& d, int sklada) {
  const bool dwie = d.osoby.size() >= 2, malzonkowie = sklada > 1;
  std::vector<std::string> w;
  for (const auto& s : kSposoby)
    if ((!s.dwieOsoby || dwie) && (!s.malzonkowie || malzonkowie)) w.emplace_back(s.tekst);
  return w;
}

std::vector<std::string> OpisDzieci(const DaneZZestawu& d) {
  if (d.dzieci.empty()) return {};
  std::vector<std::string> w = {std::string("Znaleziono informacje dotyczące ") +
                                (d.dzieci.size() == 1 ? "dziecka" : "dzieci") + "."};
  for (const auto& dz : d.dzieci) w.push_back(Polacz({dz.imie, dz.nazwisko, dz.pesel}));
  return w;
}

bool PrzeniesDaneOsobowe(FormularzZestawienie& z, const DaneZZestawu& d, std::string_view sposob, bool dzieci) {
  bool znany = false;
  for (const auto& s : kSposoby) {
    if (sposob != s.tekst) continue;
    bool mozna = true;
    // All pairs are checked before anything is copied, so a refused option leaves the set's
    // persons untouched. The filler pair asks for person 0 and passes.
    for (const auto& [doZestawu, zPliku] : s.kopie)
      if (zPliku > static_cast<int>(d.osoby.size())) mozna = false;
    if (!mozna) break;
    // Both persons are taken from the file as read, so a swap copies each whole.
    for (const auto& [doZestawu, zPliku] : s.kopie)
      if (doZestawu != 0) z.aDaneOsobowe[doZestawu] = d.osoby[static_cast<std::size_t>(zPliku) - 1];
    znany = true;
    break;
  }
  // Independent of the option's outcome. The list is replaced, not merged, so a file without
  // children empties the set's list.
  if (dzieci) z.aDzieci = d.dzieci;
  return znany;
}

}  // namespace qv::import
