#include "forms/attachments/pitm/oblicz/PozycjePitM.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

void InicjalizujFormularzDanePITM(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitM);
  int pole = 1;
  for (int s = 1; s <= 3; ++s) oFD.DodajPole(1, 1, pole++);
  for (int p = 2; p <= kPozycjiPitM; ++p) oFD.DodajPole(p, 1, pole++);
}

}  // namespace qv
