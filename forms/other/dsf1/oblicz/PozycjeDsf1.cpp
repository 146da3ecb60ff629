// The DSF-1 positions, in the order the stored format and page 1 rely on.
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

namespace {
// Sub-fields per position; the filer's signature (28) has a box on the page but no field.
constexpr int kSubPol[kPozycjiDsf1] = {3, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
}  // namespace

void InicjalizujFormularzDaneDsf1(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiDsf1);
  LicznikPol s{oFD, 1};
  for (int p = 1; p <= kPozycjiDsf1; ++p) s.Dodaj(p, kSubPol[p - 1]);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, kPozycjaCeluDsf1);
}

}  // namespace qv
