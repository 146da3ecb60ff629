// The PIT-28 and PIT-28/B positions, in the order the stored format and the pages rely on.
#include "forms/pit28/oblicz/PozycjePit28.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

}  // namespace

void InicjalizujFormularzDanePIT28(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit28);

  // Page 1: the identifier (kind, NIP, PESEL), document, status, year, office, purpose, the
  // two boxes of the kind of correction, the person, and the exempt revenue of section C.
  LicznikPol s{oFD, 1};
  s.Dodaj(1, 3).Zakres(2, 6).Dodaj(7, 2).Zakres(8, 25);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 6);

  s.Strona(2).Zakres(26, 96);
  s.Strona(3).Zakres(97, 118);
  s.Strona(4).Zakres(119, 143);
  s.Strona(5).Zakres(144, 158);
  s.Strona(6).Zakres(159, 182);
  s.Strona(7).Zakres(183, 205);
  s.Strona(8).Zakres(206, 238);

  // 272 is the signature box of the printed form: no field.
  s.Strona(9).Zakres(239, 264).Dodaj(265, 2).Zakres(266, 270).Dodaj(271, 2).Dodaj(273);

  // The 1.5 % amount the user typed, kept apart from the amount shown.
  oFD.DodajPole(254, 1, 1, kMiejsc, kTylkoDane);
  // What the PIT-28/B copies carried into row 6, kept apart from the user's own amounts.
  for (int p = 65; p <= 73; ++p) oFD.DodajPole(p, 1, 1, kMiejsc, kTylkoDane);
}

void InicjalizujFormularzDanePIT28B(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit28B);
  for (int p = 1; p <= 47; ++p) oFD.DodajPole(p, 1, p);
  // The second partnership of the copy: sub-field 2 of positions 7 to 47.
  for (int p = 7; p <= 29; ++p) oFD.DodajPole(p, 1, p + 41);
  for (int p = 30; p <= 47; ++p) oFD.DodajPole(p, 2, p - 29);
  for (int p = 48; p <= 66; ++p) oFD.DodajPole(p, 2, p - 29);
}

}  // namespace qv
