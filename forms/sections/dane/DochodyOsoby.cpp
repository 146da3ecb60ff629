#include "forms/sections/dane/DochodyOsoby.h"

#include <string>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

// Income less the social contributions of one column of the return.
Liczba dochodKolumny(const FormularzDane& fd, const std::string& kod, int kolumna) {
  if (kod == "PIT37") return kolumna == 0 ? fd.W(87) - fd.W(126) : fd.W(124) - fd.W(127);
  // PIT-36: the income of the tax-scale part and of the minor children's income (PIT/M).
  return fd.W(137 + 62 * kolumna) + fd.W(201 + kolumna) - fd.W(208 + kolumna);
}

}  // namespace

DochodyOsoby DochodyOsobyZZestawu(const FormularzZestawienie& z, int osoba) {
  DochodyOsoby d;
  const auto zeznanie = [&](bool jest, int kto, const char* kod) {
    return jest ? z.ZnajdzFormularz(kto, std::string(kod)) : nullptr;
  };
  // The scale's return: under joint filing the taxpayer's, with the spouse in its second
  // column.
  const bool wspolnie = z.nSklada() == 2;
  const int ktoSkali = wspolnie ? 1 : osoba;
  const int kolumna = wspolnie && osoba == 2 ? 1 : 0;
  for (const auto& [jest, kod] : {std::pair{z.lPit36[ktoSkali], "PIT36"}, std::pair{z.lPit37[ktoSkali], "PIT37"}})
    if (const FormularzDane* fd = zeznanie(jest, ktoSkali, kod)) d.skala += dochodKolumny(*fd, kod, kolumna);
  if (const FormularzDane* fd = zeznanie(z.lPit36L[osoba], osoba, "PIT36L")) {
    d.liniowy = fd->W(30) + fd->W(35);
    d.skladkiLiniowego = fd->W(40);
    d.zdrowotneLiniowego = fd->W(41);
  }
  if (const FormularzDane* fd = zeznanie(z.lPit38[osoba], osoba, "PIT38")) d.kapitalowe = fd->W(28) + fd->W(39);
  return d;
}

Liczba DochodyPoSkladkach(const DochodyOsoby& d) {
  return d.skala + d.liniowy - d.skladkiLiniowego - d.zdrowotneLiniowego + d.kapitalowe;
}

}  // namespace qv
