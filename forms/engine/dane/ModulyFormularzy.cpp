#include "forms/engine/dane/ModulyFormularzy.h"

#include <array>

#include "platform/core/BladWykonania.h"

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

RejestrModulow& RejestrModulow::Instancja() {
  static RejestrModulow rejestr;
  return rejestr;
}

void RejestrModulow::Zarejestruj(ModulFormularza modul) {
  if (!ZnajdzKodFormularza(modul.kod)) RAISEERROR("Nieznany kod formularza modułu: " + modul.kod);
  if (!modul.Inicjalizuj) RAISEERROR("Moduł formularza " + modul.kod + " bez inicjalizacji");
  if (moduly_.contains(modul.kod)) RAISEERROR("Moduł formularza " + modul.kod + " zarejestrowany dwukrotnie");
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

void RejestrModulow::Wyrejestruj(std::string_view kod) {
  auto it = moduly_.find(kod);
  if (it != moduly_.end()) moduly_.erase(it);
}

}  // namespace qv
