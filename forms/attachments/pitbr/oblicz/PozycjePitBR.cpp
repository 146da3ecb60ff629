/*
 * Registers the fields of a copy in page order; the page builders must add theirs in the same
 * order.
 */
#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

void InicjalizujFormularzDanePitBR(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitBR);
  LicznikPol s{oFD, 1};
  s.Zakres(1, 2).Zakres(4, 32);
  s.Strona(2).Zakres(33, 67);
  s.Strona(3).Zakres(68, 80).Dodaj(81, 2);
  s.Strona(4);
  // 3 units of 10 positions make page 4's 30 fields.
  for (int u = 1; u <= kJednostekPitBR; ++u) s.Zakres(82, 91);
}

}  // namespace qv
