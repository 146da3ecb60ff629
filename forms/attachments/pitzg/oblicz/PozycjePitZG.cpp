#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

void InicjalizujFormularzDanePITZG(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitZG);
  for (int pole = 1; pole <= 3; ++pole) oFD.DodajPole(1, 1, pole);
  for (int p = 2; p <= 32; ++p) oFD.DodajPole(p, 1, PolePitZG(p));
  oFD.DodajPole(33, 2, 1);
  oFD.DodajPole(34, 2, 2);
  // The sheet's revenue and costs follow each position's page field.
  for (int p : kPozycjeArkuszaPitZG) DodajPolaSumatoraZagranicznego(oFD, p, kSumatorDochodZagranica);
}

}  // namespace qv
