// The PIT-37 positions, in the order the stored format and the pages rely on.
#include "forms/pit37/oblicz/PozycjePit37.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

namespace {

constexpr int kMiejsc = 2;

// The ten lines of each income row of one person. The cells of a sheet are numbered
// (line - 1) x columns + column, so only the row's sheet columns take cell numbers; the lines
// of 81 to 84, which no sheet column shows, are held in the data only. Were they numbered
// with the row's nine positions, closing the sheet of row 6 would put the lines of 76 to 80
// into one another's places.
void LinieDochodow(FormularzDane& oFD, int osoba) {
  const int d = kPrzesuniecieMalzonka * (osoba - 1);
  for (std::size_t g = 0; g < kWierszeSumatorowPit37.size(); ++g) {
    const WierszSumatoraPit37 w = kWierszeSumatorowPit37[g];
    const int typ = 10 * osoba + static_cast<int>(g);
    const int ostatnia = g == 6 ? kOstatniaWiersza6 : w.pierwsza + w.kolumn - 1;
    int m = 1;
    for (int j = 1; j <= kLiniiSumatora; ++j)
      for (int p = w.pierwsza; p <= ostatnia; ++p) {
        if (p < w.pierwsza + w.kolumn)
          oFD.DodajPole(p + d, 1, m++, kMiejsc, typ);
        else
          oFD.DodajPole(p + d, 1, 1, kMiejsc, kTylkoDane);
      }
  }
}

}  // namespace

void InicjalizujFormularzDanePIT37(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPit37);

  // Page 1: identifiers (kind, NIP, PESEL), document, year, office, purpose, correction kind,
  // method of taxation, then the two persons' data.
  LicznikPol s{oFD, 1};
  s.Dodaj(1, 3).Dodaj(2, 3).Zakres(3, 6).Dodaj(7, 2).Dodaj(8, 2).Dodaj(9, 6).Zakres(10, 33);
  DODAJPOLAUZASADNIENIADLAORDZU(oFD, 7);

  s.Strona(2).Zakres(34, 88);
  s.Strona(3).Zakres(89, 140);

  LinieDochodow(oFD, 1);
  LinieDochodow(oFD, 2);

  s.Strona(4).Zakres(141, 161).Dodaj(162, 2).Dodaj(163).Dodaj(164).Dodaj(165, 2);
  s.Strona(5).Dodaj(166, 2).Dodaj(167).Dodaj(168).Dodaj(171);

  // Contributions (sheet 1) and PIT/O deductions (sheet 3); the spouse's lines only in a
  // joint return, the two persons' lines taking alternate cells.
  const ZestawienieFormularzy* z = oFD.Zestawienie();
  const int ostatnia = z && z->nSklada() == 2 ? 127 : 126;
  int m = 1;
  for (int j = 1; j <= kLiniiSumatora; ++j) {
    for (int n = 126; n <= ostatnia; ++n) {
      oFD.DodajPole(n, 1, m, kMiejsc, 1);
      oFD.DodajPole(n + 2, 1, m, kMiejsc, 3);
      ++m;
    }
  }

  // Hidden values: the requested 1.5 % amount as typed, two extra contribution values per
  // person, and the second values of 144 and 145.
  for (int n : {152, 126, 127, 126, 127, 144, 145}) oFD.DodajPole(n, 1, 1, kMiejsc, kTylkoDane);
}

}  // namespace qv
