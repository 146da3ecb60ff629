/*
 * Matches a return's form code and filer against the set's single PIT/D placement.
 */
#include "forms/set/PitDNaZeznaniu.h"

#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool PitDNaZeznaniu(const FormularzZestawienie& z, const FormularzDane& zeznanie) {
  if (!z.lPitD) return false;
  const int kod = zeznanie.cFormularz == "PIT28" ? 1 : zeznanie.cFormularz == "PIT36" ? 2 : zeznanie.cFormularz == "PIT37" ? 3 : 0;
  // Unset fields count as 1: with both unset, only person 1's PIT-28 matches.
  return kod != 0 && z.nPitDGdzie().value_or(1) == kod && z.nPitDKogo().value_or(1) == zeznanie.KtoSklada();
}

bool Pit2KNaZeznaniu(const FormularzZestawienie& z, const FormularzDane& zeznanie) {
  return z.lPit2K && PitDNaZeznaniu(z, zeznanie);
}

}  // namespace qv
