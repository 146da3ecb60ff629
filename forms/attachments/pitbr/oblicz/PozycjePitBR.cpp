#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

void InicjalizujFormularzDanePitBR(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitBR);
  int pole = 1;
  for (int p : {1, 2}) oFD.DodajPole(p, 1, pole++);
  for (int p = 4; p <= 32; ++p) oFD.DodajPole(p, 1, pole++);
  pole = 1;
  for (int p = 33; p <= 67; ++p) oFD.DodajPole(p, 2, pole++);
  pole = 1;
  for (int p = 68; p <= 80; ++p) oFD.DodajPole(p, 3, pole++);
  oFD.DodajPole(81, 3, pole++);
  oFD.DodajPole(81, 3, pole++);
  pole = 1;
  for (int u = 1; u <= kJednostekPitBR; ++u)
    for (int p = 82; p <= 91; ++p) oFD.DodajPole(p, 4, pole++);
}

}  // namespace qv
