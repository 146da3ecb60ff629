// The PIT-36 positions, in the order the stored format and the pages rely on.
#include "forms/pit36/oblicz/PozycjePit36.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

// The ten lines of every income row of one person, declared whatever the filing mode: line k
// of column j is sheet field (k - 1) x columns + j.
void LinieDochodow(FormularzDane& fd, int osoba) {
  const int d = kPrzesuniecieMalzonkaPit36 * (osoba - 1);
  const int t = kPrzesuniecieSumatoraMalzonkaPit36 * (osoba - 1);
  for (std::size_t k = 0; k < kWierszeSumatorowPit36.size(); ++k) {
    const WierszSumatoraPit36 w = kWierszeSumatorowPit36[k];
    int m = 1;
    for (int linia = 1; linia <= kLiniiSumatoraPit36; ++linia)
      for (int p = w.pierwsza; p < w.pierwsza + w.kolumn; ++p)
        fd.DodajPole(p + d, 1, m++, kMiejsc, 10 + static_cast<int>(k) + t);
  }
}

}  // namespace

void InicjalizujFormularzDanePIT36(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit36);
  const ZestawienieFormularzy* z = oFD.Zestawienie();
  const bool wspolne = z && z->nSklada() == 2;

  // Page 1: the two identifiers (kind, NIP, PESEL), office fields, year, filing method,
  // office and purpose, the kind of correction, the two persons' data.
  LicznikPol s1{oFD, 1};
  s1.Dodaj(1, 3);
  s1.Dodaj(2, 3);
  s1.Zakres(3, 10);
  s1.Dodaj(11, 2);
  s1.Zakres(12, 35);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 10);

  LicznikPol s2{oFD, 2};
  s2.Zakres(36, 57);
  s2.Dodaj(58, 2);
  s2.Zakres(59, 76);

  LicznikPol s3{oFD, 3};
  s3.Zakres(77, 154);

  LicznikPol s4{oFD, 4};
  s4.Zakres(155, 204);
  // 205 shows the loss sources: the page's text, the two persons' lines of its sheet and the
  // text the calculation joins from them, all on one field.
  const int pole205 = s4.Nastepne();
  oFD.DodajPole(205, 4, pole205);
  oFD.DodajPole(205, 4, pole205, std::nullopt, kSumatorTekstuPit36);
  oFD.DodajPole(205, 4, pole205, std::nullopt, kSumatorTekstuPit36);
  oFD.DodajPole(205, 4, pole205);
  s4.Zakres(206, 223);

  LinieDochodow(oFD, 1);
  LinieDochodow(oFD, 2);

  LicznikPol s5{oFD, 5};
  s5.Zakres(224, 269);
  LicznikPol s6{oFD, 6};
  s6.Zakres(270, 300);
  LicznikPol s7{oFD, 7};
  s7.Zakres(301, 413);
  LicznikPol s8{oFD, 8};
  s8.Zakres(414, 472);
  LicznikPol s9{oFD, 9};
  s9.Zakres(473, 534);
  s9.Dodaj(535, 2);
  LicznikPol s10{oFD, 10};
  s10.Dodaj(536, 2);
  s10.Dodaj(537);
  s10.Dodaj(538);
  s10.Dodaj(539, 2);
  s10.Dodaj(540, 2);
  s10.Dodaj(543);

  // Contributions (208, 209) and the income after them (210, 211): ten lines each, the
  // spouse's only in a joint return, the two persons taking alternate sheet fields.
  const int ostatnia = wspolne ? 209 : 208;
  int m = 1;
  for (int linia = 1; linia <= kLiniiSumatoraPit36; ++linia)
    for (int p = 208; p <= ostatnia; ++p) {
      oFD.DodajPole(p, 1, m, kMiejsc, kSumatorSkladekPit36);
      oFD.DodajPole(p + 2, 1, m, kMiejsc, kSumatorDochoduPit36);
      ++m;
    }

  // The foreign-income sheets: 293 / 294 (one line each), the credit 299 / 300 (three lines),
  // the lump-sum taxes 421 / 422 and 423 / 424 (foreign-income sheets 97 and 99).
  if (wspolne) {
    oFD.DodajPole(293, 1, 1, kMiejsc, kSumatorZagranicaPit36);
    oFD.DodajPole(294, 1, 2, kMiejsc, kSumatorZagranicaPit36);
    for (int l : {1, 5, 9}) oFD.DodajPole(299, 1, l, kMiejsc, kSumatorKredytuPit36);
    for (int l : {2, 6, 10}) oFD.DodajPole(300, 1, l, kMiejsc, kSumatorKredytuPit36);
    for (int p : {421, 422}) DodajPolaSumatoraZagranicznego(oFD, p, kSumatorPitX1);
    for (int p : {423, 424}) DodajPolaSumatoraZagranicznego(oFD, p, kSumatorPitX2);
  } else {
    oFD.DodajPole(293, 1, 1, kMiejsc, kSumatorZagranicaPit36);
    for (int l : {1, 3, 5}) oFD.DodajPole(299, 1, l, kMiejsc, kSumatorKredytuPit36);
    DodajPolaSumatoraZagranicznego(oFD, 421, kSumatorPitX1);
    DodajPolaSumatoraZagranicznego(oFD, 423, kSumatorPitX2);
  }

  // Values held in the data only: the 1.5 % amount as typed, three contribution values per
  // person, the additions line of 419.
  oFD.DodajPole(511, 1, 1, kMiejsc, kTylkoDane);
  for (int i = 0; i < 3; ++i) {
    oFD.DodajPole(208, 1, 1, kMiejsc, kTylkoDane);
    oFD.DodajPole(209, 1, 1, kMiejsc, kTylkoDane);
  }
  oFD.DodajPole(419, 1, 1, kMiejsc, kTylkoDane);
  // 299.5 to 299.8 (and 300's in a joint return): the credit sheet's lines typed before the
  // person had a PIT/ZG copy, kept beside the copies' lines, and the mark of the copies.
  for (int p = 299; p <= (wspolne ? 300 : 299); ++p) {
    for (int i = 0; i < 3; ++i) oFD.DodajPole(p, 1, 1, kMiejsc, kTylkoDane);
    oFD.DodajPole(p, 1, 1, std::nullopt, kTylkoDane);
  }
}

}  // namespace qv
