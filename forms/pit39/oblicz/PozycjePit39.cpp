// The PIT-39 positions, in the order the stored format and the two pages rely on: each
// position's page fields first, then its data-only lines.
#include "forms/pit39/oblicz/PozycjePit39.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {
constexpr int kMiejsc = 2;
}  // namespace

void InicjalizujFormularzDanePIT39(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit39);
  int pole = 1;
  for (int i = 0; i < 3; ++i) oFD.DodajPole(1, 1, pole++);
  for (int p = 2; p <= 6; ++p) oFD.DodajPole(p, 1, pole++);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(7, 1, pole++);
  for (int p = 8; p <= 29; ++p) oFD.DodajPole(p, 1, pole++);
  for (int i = 1; i <= 2; ++i) {
    oFD.DodajPole(20, 1, i, kMiejsc, kSumatorDochoduPit39);
    oFD.DodajPole(21, 1, i, kMiejsc, kSumatorDochoduPit39);
  }
  for (int i = 1; i <= 5; ++i) oFD.DodajPole(28, 1, i, kMiejsc, kSumatorPodatkuPit39);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, kPozycjaCeluPit39);
  // Page 2: the field is the position less 29; the signature (54) has none, 55 is field 25.
  for (int p = 30; p <= 53; ++p) oFD.DodajPole(p, 2, p - 29);
  oFD.DodajPole(55, 2, 25);
  oFD.DodajPole(49, 1, 1, kMiejsc, kTylkoDane);
  DodajPolaSumatoraZagranicznego(oFD, 30, kSumatorPitX1);
  DodajPolaSumatoraZagranicznego(oFD, 31, kSumatorPitX2);
}

}  // namespace qv
