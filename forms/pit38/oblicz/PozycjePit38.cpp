// The PIT-38 positions, in the order the stored format and the pages rely on.
#include "forms/pit38/oblicz/PozycjePit38.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

void Linie(FormularzDane& oFD, int pozycja, int ile, int rodzaj) {
  for (int i = 1; i <= ile; ++i) oFD.DodajPole(pozycja, 1, i, kMiejsc, rodzaj);
}

}  // namespace

void InicjalizujFormularzDanePIT38(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit38);

  LicznikPol s{oFD, 1};
  s.Dodaj(1, 3).Zakres(2, 6).Dodaj(7, 2).Zakres(8, 35);
  for (int i = 1; i <= 3; ++i) {
    oFD.DodajPole(22, 1, i, kMiejsc, kSumatorInnychPrzychodowPit38);
    oFD.DodajPole(23, 1, i, kMiejsc, kSumatorInnychPrzychodowPit38);
  }
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, kPozycjaCeluPit38);
  Linie(oFD, 34, 5, kSumatorPodatkuZagranicaPit38);

  s.Strona(2).Zakres(36, 67);
  oFD.DodajPole(67, 1, 1, kMiejsc, kTylkoDane);
  DodajPolaSumatoraZagranicznego(oFD, 46, kSumatorPitX1);
  DodajPolaSumatoraZagranicznego(oFD, 47, kSumatorPitX2);
  s.Zakres(68, 69);

  s.Strona(3).Zakres(70, 74).Dodaj(75, 2).Zakres(76, 78);
  // 44.2: "1" while 44 holds the tax paid abroad that PIT/ZG carries.
  oFD.DodajPole(44, 1, 1, std::nullopt, kTylkoDane);
  // 34.7 and 34.8: the credit typed before the filer had a copy, kept beside the copies'.
  oFD.DodajPole(34, 1, 1, kMiejsc, kTylkoDane);
  oFD.DodajPole(34, 1, 1, std::nullopt, kTylkoDane);
  // 36.2, 36.3, 37.2, 37.3: part E's amounts beside the copies' virtual currencies.
  for (int p : {36, 37}) {
    oFD.DodajPole(p, 1, 1, kMiejsc, kTylkoDane);
    oFD.DodajPole(p, 1, 1, std::nullopt, kTylkoDane);
  }

  // A new return's rates: the one rate of art. 30b ust. 1 and 1a. A stored return keeps its own,
  // an empty one included.
  for (int stawka : {32, 42}) oFD.T(stawka, std::to_string(kStawkaMaksPit38));
}

}  // namespace qv
