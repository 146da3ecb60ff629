#include "forms/engine/dane/ModulyFormularzy.h"

#include <array>

#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

namespace {

//                                          code   type  copy   main   no filer  main first
constexpr std::array<KodFormularza, 20> kKody{{
    {"PIT28", 8, false, false, false, false},
    {"PIT28B", 10, true, false, false, false},
    {"PIT2K", 7, false, false, true, false},
    {"PIT36", 1, false, false, false, false},
    {"PIT36L", 12, false, false, false, false},
    {"PIT37", 2, false, false, false, false},
    {"PIT38", 13, false, false, false, false},
    {"PIT39", 18, false, false, false, false},
    {"PITB", 6, true, true, false, false},
    {"PITBR", 20, true, true, false, false},
    {"PITMIT", 22, true, true, false, false},
    {"PITDS", 21, true, true, false, false},
    {"PITD", 3, false, false, true, false},
    {"PITM", 5, false, false, false, false},
    {"PITO", 4, true, true, false, false},
    {"PITIP", 24, true, true, false, false},
    {"PITZG", 16, true, false, false, false},
    {"PITZ", 11, false, true, false, false},
    {"ORDZU", 19, false, true, false, true},
    {"DSF1", 23, false, false, false, false},
}};

}  // namespace

const KodFormularza* ZnajdzKodFormularza(std::string_view kod) {
  for (const auto& k : kKody)
    if (k.kod == kod) return &k;
  return nullptr;
}

const KodFormularza* ZnajdzTypFormularza(int typ) {
  for (const auto& k : kKody)
    if (k.nTyp == typ) return &k;
  return nullptr;
}

std::vector<std::string_view> WszystkieKodyFormularzy() {
  std::vector<std::string_view> kody;
  for (const auto& k : kKody) kody.push_back(k.kod);
  return kody;
}

const KlasaEDeklaracjiFormularza* ModulFormularza::KlasaDla(std::string_view zalacznikDo) const {
  // A class named for this main return first, then the class for any other.
  for (const auto& k : eDeklaracje)
    if (!k.dlaZalacznikaDo.empty() && k.dlaZalacznikaDo == zalacznikDo) return &k;
  for (const auto& k : eDeklaracje)
    if (k.dlaZalacznikaDo.empty()) return &k;
  return nullptr;
}

std::vector<std::string> ModulFormularza::Braki() const {
  std::vector<std::string> braki;
  auto wymagaj = [&](bool jest, const char* co) {
    if (!jest) braki.push_back(kod + ": " + co);
  };
  wymagaj(static_cast<bool>(Inicjalizuj), "Inicjalizuj");
  wymagaj(static_cast<bool>(Oblicz), "Oblicz");
  wymagaj(static_cast<bool>(Uruchom), "Uruchom");
  wymagaj(static_cast<bool>(UruchomDane), "UruchomDane");
  wymagaj(static_cast<bool>(UruchomAktualny), "UruchomAktualny");
  wymagaj(static_cast<bool>(Uzupelnij), "Uzupelnij");
  wymagaj(static_cast<bool>(Sprawdz), "Sprawdz");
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
  if (!ZnajdzKodFormularza(modul.kod)) RAISEERROR("Nieznany kod formularza modułu: " + modul.kod);
  if (!modul.Inicjalizuj) RAISEERROR("Moduł formularza " + modul.kod + " bez inicjalizacji");
  for (int kolej : {modul.kolej, modul.kolejKopii1.value_or(0)})
    if (kolej < 0 || kolej >= kTurObliczania)
      RAISEERROR("Moduł formularza " + modul.kod + ": kolej obliczania " + std::to_string(kolej) + " poza zakresem");
  if (moduly_.contains(modul.kod)) RAISEERROR("Moduł formularza " + modul.kod + " zarejestrowany dwukrotnie");
  for (const auto& k : modul.eDeklaracje)
    if (ZnajdzKlaseEDeklaracji(k.nazwa).first)
      RAISEERROR("Klasa e-deklaracji " + k.nazwa + " zarejestrowana dwukrotnie");
  std::string kod = modul.kod;
  moduly_.emplace(std::move(kod), std::move(modul));
}

const ModulFormularza* RejestrModulow::Znajdz(std::string_view kod) const {
  auto it = moduly_.find(kod);
  return it == moduly_.end() ? nullptr : &it->second;
}

const ModulFormularza* RejestrModulow::ZnajdzTyp(int typ) const {
  const KodFormularza* k = ZnajdzTypFormularza(typ);
  return k ? Znajdz(k->kod) : nullptr;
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

const ModulFormularza& MODUL(std::string_view kod) {
  if (const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod)) return *m;
  const std::string opis = "Brak modułu formularza " + std::string(kod);
  DIAGNOSTYKA().trace("Błąd wewnętrzny", opis);
  throw BladWewnetrzny(opis);
}

}  // namespace qv
