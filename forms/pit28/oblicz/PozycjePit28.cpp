// The PIT-28 and PIT-28/B positions, in the order the stored format and the pages rely on.
#include "forms/pit28/oblicz/PozycjePit28.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

// Fields of one page from field `m` on: every listed position once.
int Strona(FormularzDane& oFD, int strona, int od, int doPozycji, int m = 1) {
  for (int p = od; p <= doPozycji; ++p) oFD.DodajPole(p, strona, m++);
  return m;
}

}  // namespace

void InicjalizujFormularzDanePIT28(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit28);

  // Page 1: the identifier (kind, NIP, PESEL), document, status, year, office, purpose, the
  // two boxes of the kind of correction, the person, and the exempt revenue of section C.
  int m = 1;
  for (int i = 0; i < 3; ++i) oFD.DodajPole(1, 1, m++);
  m = Strona(oFD, 1, 2, 6, m);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(7, 1, m++);
  Strona(oFD, 1, 8, 25, m);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 6);

  Strona(oFD, 2, 26, 96);
  Strona(oFD, 3, 97, 118);
  Strona(oFD, 4, 119, 143);
  Strona(oFD, 5, 144, 158);
  Strona(oFD, 6, 159, 182);
  Strona(oFD, 7, 183, 205);
  Strona(oFD, 8, 206, 238);

  m = Strona(oFD, 9, 239, 264);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(265, 9, m++);
  m = Strona(oFD, 9, 266, 270, m);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(271, 9, m++);
  // 272 is the signature box of the printed form: no field.
  oFD.DodajPole(273, 9, m++);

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
