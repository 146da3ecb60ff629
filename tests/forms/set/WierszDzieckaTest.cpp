// A child row and its stored layout: rows of this program, of earlier programs and of other
// shapes read as the relief and PIT/O read them, and are written back as they were stored
// but for what changed.
#include "forms/set/WierszDziecka.h"

#include <gtest/gtest.h>

#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

using namespace qv::literaly;

Tablica Pusty() { return WierszDziecka().Zapisz().elementy(); }
Tablica Skrocony(std::size_t n) {
  Tablica t = Pusty();
  t.resize(n);
  return t;
}
// The stored row after a trip through the set file's byte form, as the set content keeps it.
Wartosc PrzezPlik(const Wartosc& w) { return *vivevodo::PlikZestawu::dekoduj(vivevodo::PlikZestawu::koduj(w)); }

TEST(WierszDziecka, WierszeRoznychDlugosciWracajaJakZapisane) {
  // 14 items: as stored; 12 or 15: as stored too, whatever the layout lacks or adds.
  Tablica dluzszy = Pusty();
  dluzszy.emplace_back("coś dalej");
  for (const Tablica& t : {Pusty(), Skrocony(12), Skrocony(3), dluzszy, Tablica{}}) {
    const Wartosc zapisany = PrzezPlik(Wartosc::tablica(t));
    const WierszDziecka w = WierszDziecka::Odczytaj(zapisany);
    EXPECT_EQ(w.Zapisz(), zapisany) << t.size();
    EXPECT_EQ(w.Elementow(), t.size());
  }
  // A value that is no row at all is kept as it is.
  EXPECT_EQ(WierszDziecka::Odczytaj(Wartosc("x")).Zapisz(), Wartosc("x"));
  EXPECT_EQ(WierszDziecka::Odczytaj(Wartosc("x")).Elementow(), 0u);
}

TEST(WierszDziecka, WierszStaregoProgramuDostajeOrzeczenie) {
  // Rows of earlier programs have 13 items: read with no certificate, written with 14.
  Tablica t = Pusty();
  t.pop_back();
  t[0] = Wartosc("Ala");
  const WierszDziecka w = WierszDziecka::Odczytaj(Wartosc::tablica(t));
  EXPECT_FALSE(w.orzeczenie);
  EXPECT_EQ(w.imie, "Ala");
  EXPECT_EQ(w.Elementow(), 14u);
  WierszDziecka nowy;
  nowy.imie = "Ala";
  EXPECT_EQ(w.Zapisz(), nowy.Zapisz());
}

TEST(WierszDziecka, BrakujaceIObceElementyCzytaneJakoPuste) {
  Tablica t = Skrocony(9);
  t[3] = Wartosc(Data::utworz(2016, 2, 1));  // a birth date kept as a date
  t[4] = Wartosc("nie miesiące");
  t[6] = Wartosc::tablica({Wartosc(100), Wartosc("500")});  // an entered limit that is no number
  const Wartosc zapisany = Wartosc::tablica(t);
  WierszDziecka w = WierszDziecka::Odczytaj(zapisany);
  EXPECT_EQ(w.dataUrodzenia, "01022016");
  EXPECT_EQ(w.IleMiesiecy(1), 0);
  EXPECT_EQ(w.IleMiesiecy(2), 12);
  EXPECT_EQ(w.limit.proponowany, Liczba(100));
  EXPECT_FALSE(w.limit.faktyczny);
  EXPECT_EQ(w.odliczone[2], Liczba());
  EXPECT_FALSE(w.orzeczenie);
  EXPECT_EQ(w.Zapisz(), zapisany);

  // A changed item is written in the layout's kind; a row too short grows to it.
  w.orzeczenie = true;
  w.imie = "Ola";
  const Tablica po = w.Zapisz().elementy();
  ASSERT_EQ(po.size(), 14u);
  EXPECT_EQ(po[0], Wartosc("Ola"));
  EXPECT_EQ(po[3], t[3]);
  EXPECT_EQ(po[4], t[4]);
  EXPECT_TRUE(po[9].brak() && po[12].brak());
  EXPECT_EQ(po[13], Wartosc(true));
}

TEST_F(ZestawienieTest, UlgaZapisujeSwojeElementyWKrotkimWierszu) {
  // The relief writes items 7 to 12, and 13 for two persons: a short stored row grows to
  // them, in their own kinds, even where it held an equal value of another kind.
  for (int sklada : {1, 2}) {
    FormularzZestawienie z;
    z.UstawSklada(sklada);
    Tablica t = Skrocony(12);
    t[9] = Wartosc("0");
    z.aDzieci.push_back(WierszDziecka::Odczytaj(Wartosc::tablica(t)));
    z.ObliczOdliczeniaDzieci();
    const Tablica po = z.aDzieci[0].Zapisz().elementy();
    ASSERT_EQ(po.size(), sklada == 1 ? 12u : 13u) << sklada;
    EXPECT_EQ(po[9], Wartosc(z.aDzieci[0].przydzielone[1])) << sklada;
    EXPECT_EQ(po[6], Wartosc::tablica({Wartosc(1112.04_d), Wartosc()})) << sklada;
    // The spouse's proposed limit is written for two persons only.
    EXPECT_EQ(po[8], sklada == 1 ? t[8] : Wartosc::tablica({Wartosc(1112.04_d), Wartosc()})) << sklada;
  }
}

}  // namespace
}  // namespace qv::test
