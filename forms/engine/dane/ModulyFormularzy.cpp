/*
 * Keeps the form rows in a map keyed by form code and answers lookups by code, type number or
 * e-declaration class name. Zarejestruj checks a row against those already held and moves it in
 * only when every check has passed, so a refused row leaves the table as it was. The free
 * functions go through the one shared instance, and the pointers they return refer to rows inside
 * the map. Such a pointer survives later registrations but not the removal of its own row.
 */
#include "forms/engine/dane/ModulyFormularzy.h"

#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

const KodFormularza* ZnajdzKodFormularza(std::string_view kod) { return RejestrModulow::Instancja().Znajdz(kod); }

const KodFormularza* ZnajdzTypFormularza(int typ) { return RejestrModulow::Instancja().ZnajdzTyp(typ); }

// The views point at the code held in each row, so they are valid only while that row stays
// registered.
std::vector<std::string_view> WszystkieKodyFormularzy() {
  std::vector<std::string_view> kody;
  for (const ModulFormularza* m : RejestrModulow::Instancja().Wszystkie()) kody.push_back(m->kod);
  return kody;
}

// With classes for "A" and for "" in the row, "A" gets the first and "B" the second, whichever is
// listed first. An empty argument can match only the general class.
const KlasaEDeklaracjiFormularza* ModulFormularza::KlasaDla(std::string_view zalacznikDo) const {
  // A class named for this main return first, then the class for any other.
  for (const auto& k : eDeklaracje)
    if (!k.dlaZalacznikaDo.empty() && k.dlaZalacznikaDo == zalacznikDo) return &k;
  for (const auto& k : eDeklaracje)
    if (k.dlaZalacznikaDo.empty()) return &k;
  return nullptr;
}

// Gathers every gap instead of stopping at the first, each prefixed with the form's code.
std::vector<std::string> ModulFormularza::Braki() const {
  std::vector<std::string> braki;
  auto wymagaj = [&](bool jest, const char* co) {
    if (!jest) braki.push_back(kod + ": " + co);
  };
  wymagaj(nTyp > 0, "typ formularza");
  wymagaj(!nazwaPrzyjazna.empty() && !nazwa.empty(), "nazwy formularza");
  wymagaj(static_cast<bool>(Inicjalizuj), "Inicjalizuj");
  wymagaj(static_cast<bool>(Oblicz), "Oblicz");
  wymagaj(static_cast<bool>(Uruchom), "Uruchom");
  wymagaj(static_cast<bool>(UruchomDane), "UruchomDane");
  wymagaj(static_cast<bool>(UruchomAktualny), "UruchomAktualny");
  wymagaj(static_cast<bool>(Uzupelnij), "Uzupelnij");
  wymagaj(static_cast<bool>(Sprawdz), "Sprawdz");
  // A row passes either with pages and their builder or with the text saying the pages are not
  // built; only a row with pages then needs amount rules.
  wymagaj((nStron > 0 && static_cast<bool>(Zrob)) || !stronyNiezbudowane.empty(), "strony");
  wymagaj(nStron == 0 || static_cast<bool>(Kwoty), "reguły kwot stron");
  wymagaj(!eDeklaracje.empty(), "e-deklaracja");
  for (const auto& k : eDeklaracje) wymagaj(!k.nazwa.empty() && static_cast<bool>(k.stworz), "klasa e-deklaracji");
  // A main return's whole document is built from its description, under the description's name.
  for (const auto& k : eDeklaracje)
    if (k.calyDokument) wymagaj(zeznanie != nullptr && k.nazwa == zeznanie->klasa, "opis e-deklaracji zeznania");
  return braki;
}

RejestrModulow& RejestrModulow::Instancja() { return StanPubliczny::Instancja().Czesc<RejestrModulow>(); }

void RejestrModulow::Zarejestruj(ModulFormularza modul) {
  // What the form is must be whole: the set, the window and the messages know a form only by
  // its row.
  if (modul.kod.empty() || modul.nTyp <= 0 || modul.nazwaPrzyjazna.empty() || modul.nazwa.empty())
    RAISEERROR("Moduł formularza " + modul.kod + " bez kodu, typu lub nazw");
  if (!modul.Inicjalizuj) RAISEERROR("Moduł formularza " + modul.kod + " bez inicjalizacji");
  // With kTurObliczania at 5, turns 0 to 4 pass and 5 is refused. A missing kolejKopii1 counts as
  // 0, which always passes.
  for (int kolej : {modul.kolej, modul.kolejKopii1.value_or(0)})
    if (kolej < 0 || kolej >= kTurObliczania)
      RAISEERROR("Moduł formularza " + modul.kod + ": kolej obliczania " + std::to_string(kolej) + " poza zakresem");
  if (moduly_.contains(modul.kod)) RAISEERROR("Moduł formularza " + modul.kod + " zarejestrowany dwukrotnie");
  // Type numbers must be unique because ZnajdzTyp returns the first match in code order and would
  // hide a second one.
  if (const ModulFormularza* inny = ZnajdzTyp(modul.nTyp))
    RAISEERROR("Moduł formularza " + modul.kod + ": typ " + std::to_string(modul.nTyp) + " ma już " + inny->kod);
  for (const auto& k : modul.eDeklaracje)
    if (ZnajdzKlaseEDeklaracji(k.nazwa).first)
      RAISEERROR("Klasa e-deklaracji " + k.nazwa + " zarejestrowana dwukrotnie");
  // The key is copied out first, since the row that holds it is moved in the same call.
  std::string kod = modul.kod;
  moduly_.emplace(std::move(kod), std::move(modul));
}

const ModulFormularza* RejestrModulow::Znajdz(std::string_view kod) const {
  auto it = moduly_.find(kod);
  return it == moduly_.end() ? nullptr : &it->second;
}

// Rows are keyed by code alone, so a type number is found by a scan.
const ModulFormularza* RejestrModulow::ZnajdzTyp(int typ) const {
  for (const auto& [kod, m] : moduly_)
    if (m.nTyp == typ) return &m;
  return nullptr;
}

std::pair<const ModulFormularza*, const KlasaEDeklaracjiFormularza*> RejestrModulow::ZnajdzKlaseEDeklaracji(
    std::string_view nazwa) const {
  for (const auto& [kod, m] : moduly_)
    for (const auto& k : m.eDeklaracje)
      if (k.nazwa == nazwa) return {&m, &k};
  return {nullptr, nullptr};
}

std::vector<const ModulFormularza*> RejestrModulow::Wszystkie() const {
  std::vector<const ModulFormularza*> w;
  for (const auto& [kod, m] : moduly_) w.push_back(&m);
  return w;
}

void RejestrModulow::Wyrejestruj(std::string_view kod) {
  auto it = moduly_.find(kod);
  if (it != moduly_.end()) moduly_.erase(it);
}

// Unlike Znajdz, a missing code is traced and thrown, so callers need no null check.
const ModulFormularza& MODUL(std::string_view kod) {
  if (const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod)) return *m;
  const std::string opis = "Brak modułu formularza " + std::string(kod);
  DIAGNOSTYKA().trace("Błąd wewnętrzny", opis);
  throw BladWewnetrzny(opis);
}

}  // namespace qv
