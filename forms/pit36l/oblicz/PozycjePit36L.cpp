// The PIT-36L positions, in the order the stored format and the pages rely on.
#include "forms/pit36l/oblicz/PozycjePit36L.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

void Zakres(FormularzDane& fd, int strona, int& pole, int od, int doPozycji) {
  for (int p = od; p <= doPozycji; ++p) fd.DodajPole(p, strona, pole++);
}

}  // namespace

void InicjalizujFormularzDanePIT36L(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit36L);
  int pole = 1;
  Zakres(oFD, 1, pole, 1, 7);
  oFD.DodajPole(7, 1, pole++);
  Zakres(oFD, 1, pole, 8, 27);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 6);

  pole = 1;
  Zakres(oFD, 2, pole, 28, 58);
  pole = 1;
  Zakres(oFD, 3, pole, 59, 78);
  pole = 1;
  Zakres(oFD, 4, pole, 79, 146);
  pole = 1;
  Zakres(oFD, 5, pole, 147, 192);
  oFD.DodajPole(192, 5, pole++);
  Zakres(oFD, 5, pole, 193, 195);

  for (int r = 1; r <= 5; ++r) oFD.DodajPole(77, 1, r, kMiejsc, kSumatorKredytuPit36L);
  DodajPolaSumatoraZagranicznego(oFD, 139, kSumatorPitX1);
  DodajPolaSumatoraZagranicznego(oFD, 140, kSumatorPitX2);
  oFD.DodajPole(173, 1, 1, kMiejsc, kTylkoDane);
  oFD.DodajPole(28, 1, 1, kMiejsc, kSumatorDoliczenPit36L);
  oFD.DodajPole(28, 1, 1, kMiejsc, kTylkoDane);
}

}  // namespace qv
