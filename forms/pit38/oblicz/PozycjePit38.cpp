// The PIT-38 positions, in the order the stored format and the pages rely on.
#include "forms/pit38/oblicz/PozycjePit38.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

// Every position from `od` to `doPozycji` once on page `strona`, the fields counted on.
void Strona(FormularzDane& oFD, int strona, int od, int doPozycji, int& pole) {
  for (int p = od; p <= doPozycji; ++p) oFD.DodajPole(p, strona, pole++);
}

void Linie(FormularzDane& oFD, int pozycja, int ile, int rodzaj) {
  for (int i = 1; i <= ile; ++i) oFD.DodajPole(pozycja, 1, i, kMiejsc, rodzaj);
}

}  // namespace

void InicjalizujFormularzDanePIT38(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit38);

  int pole = 1;
  for (int i = 0; i < 3; ++i) oFD.DodajPole(1, 1, pole++);
  Strona(oFD, 1, 2, 6, pole);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(7, 1, pole++);
  Strona(oFD, 1, 8, 35, pole);
  for (int i = 1; i <= 3; ++i) {
    oFD.DodajPole(22, 1, i, kMiejsc, kSumatorInnychPrzychodowPit38);
    oFD.DodajPole(23, 1, i, kMiejsc, kSumatorInnychPrzychodowPit38);
  }
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, kPozycjaCeluPit38);
  Linie(oFD, 34, 5, kSumatorPodatkuZagranicaPit38);

  pole = 1;
  Strona(oFD, 2, 36, 67, pole);
  oFD.DodajPole(67, 1, 1, kMiejsc, kTylkoDane);
  Linie(oFD, 46, 2, 97);
  Linie(oFD, 47, 12, 99);
  Strona(oFD, 2, 68, 69, pole);

  pole = 1;
  Strona(oFD, 3, 70, 74, pole);
  for (int i = 0; i < 2; ++i) oFD.DodajPole(75, 3, pole++);
  Strona(oFD, 3, 76, 78, pole);
  // 44.2: "1" while 44 holds the tax paid abroad that PIT/ZG carries.
  oFD.DodajPole(44, 1, 1, std::nullopt, kTylkoDane);
}

}  // namespace qv
