/*
 * Gives position 1 three page fields, so position 2 falls on field 4 and 37 on 39.
 */
#include "forms/attachments/pitm/oblicz/PozycjePitM.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

void InicjalizujFormularzDanePITM(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitM);
  LicznikPol(oFD, 1).Dodaj(1, 3).Zakres(2, kPozycjiPitM);
}

}  // namespace qv
