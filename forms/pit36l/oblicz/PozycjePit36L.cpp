// The PIT-36L positions, in the order the stored format and the pages rely on.
#include "forms/pit36l/oblicz/PozycjePit36L.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

}  // namespace

void InicjalizujFormularzDanePIT36L(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit36L);
  LicznikPol s{oFD, 1};
  s.Zakres(1, 7).Dodaj(7).Zakres(8, 27);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 6);

  s.Strona(2).Zakres(28, 58);
  s.Strona(3).Zakres(59, 78);
  s.Strona(4).Zakres(79, 146);
  // 46 fields, a second one for 192, then 3: the 50 that kPolNaStroniePit36L gives page 5.
  s.Strona(5).Zakres(147, 192).Dodaj(192).Zakres(193, 195);

  // r = 1 to 5 becomes 77.2 to 77.6, the sub-fields the credit calculation addresses as 2 to 6.
  for (int r = 1; r <= 5; ++r) oFD.DodajPole(77, 1, r, kMiejsc, kSumatorKredytuPit36L);
  DodajPolaSumatoraZagranicznego(oFD, 139, kSumatorPitX1);
  DodajPolaSumatoraZagranicznego(oFD, 140, kSumatorPitX2);
  oFD.DodajPole(173, 1, 1, kMiejsc, kTylkoDane);
  // Order sets the number: this entry becomes 28.2, the next one 28.3. Swapped,
  // PrzychodyZZalacznikow would read the amount already counted as the additions.
  oFD.DodajPole(28, 1, 1, kMiejsc, kSumatorDoliczenPit36L);
  oFD.DodajPole(28, 1, 1, kMiejsc, kTylkoDane);
}

}  // namespace qv
