// The PIT-39 positions, in the order the stored format and the two pages rely on: each
// position's page fields first, then its data-only lines.
#include "forms/pit39/oblicz/PozycjePit39.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {
constexpr int kMiejsc = 2;
}  // namespace

void InicjalizujFormularzDanePIT39(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit39);
  LicznikPol s{oFD, 1};
  s.Dodaj(1, 3).Zakres(2, 6).Dodaj(7, 2).Zakres(8, 29);
  for (int i = 1; i <= 2; ++i) {
    oFD.DodajPole(20, 1, i, kMiejsc, kSumatorDochoduPit39);
    oFD.DodajPole(21, 1, i, kMiejsc, kSumatorDochoduPit39);
  }
  for (int i = 1; i <= 5; ++i) oFD.DodajPole(28, 1, i, kMiejsc, kSumatorPodatkuPit39);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, kPozycjaCeluPit39);
  // Page 2: the field is the position less 29; the signature (54) has none, 55 is field 25.
  s.Strona(2).Zakres(30, 53).Dodaj(55);
  oFD.DodajPole(49, 1, 1, kMiejsc, kTylkoDane);
  DodajPolaSumatoraZagranicznego(oFD, 30, kSumatorPitX1);
  DodajPolaSumatoraZagranicznego(oFD, 31, kSumatorPitX2);
  // 28.7 and 28.8: the credit typed before the filer had a copy, kept beside the copies'.
  oFD.DodajPole(28, 1, 1, kMiejsc, kTylkoDane);
  oFD.DodajPole(28, 1, 1, std::nullopt, kTylkoDane);
}

}  // namespace qv
