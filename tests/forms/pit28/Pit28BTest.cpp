// PIT-28/B: each copy's partnerships, the totals of part D over the person's copies, and
// their way into PIT-28.
#include <gtest/gtest.h>

#include "SrodowiskoPit28.h"

namespace qv::test {
namespace {

TEST_F(Pit28Test, Pit28BLiczyPrzychodPodatnikaIZestawienieKopii) {
  Zestaw(1, 3);
  Utworz();
  // 25 % of 400.00 is 100.00; 33.33 % of 100.00 is 33.33.
  FormularzDane& b1 = Pit28B(1);
  b1.TSub(9, 1, "25");
  b1.TSub(11, 1, "300");
  b1.TSub(20, 1, "100");
  b1.TSub(9, 2, "33.33");
  b1.TSub(12, 2, "100");
  b1.TSub(30, 1, "75");
  b1.TSub(39, 1, "25");
  b1.TSub(31, 2, "33.33");
  b1.Oblicz();
  EXPECT_EQ(b1.Pole(10, 1), "400.00");
  EXPECT_EQ(b1.Pole(29, 1), "100.00");
  EXPECT_EQ(b1.Pole(29, 2), "33.33");
  EXPECT_EQ(b1.Pole(6), "3");
  Wpisz(Pit28B(2), 30, "10");
  Wpisz(Pit28B(3), 38, "5", 2);
  // After any copy: part D on the last copy only, over all three copies and both partnerships.
  for (int nr : {1, 2}) {
    EXPECT_EQ(Pit28B(nr).Pole(48), "0.00") << nr;
    EXPECT_EQ(Pit28B(nr).Pole(57), "0.00") << nr;
  }
  EXPECT_EQ(Pit28B(3).Pole(48), "85.00");
  EXPECT_EQ(Pit28B(3).Pole(49), "33.33");
  EXPECT_EQ(Pit28B(3).Pole(56), "5.00");
  EXPECT_EQ(Pit28B(3).Pole(57), "25.00");
  // PIT-28 takes the totals on a whole recompute: row 1 into 36 to 44, the art. 17 row into
  // row 6 (57 + k -> 65 + k).
  Pit28().Oblicz();
  EXPECT_EQ(Pole(36), "85.00");
  EXPECT_EQ(Pole(37), "33.33");
  EXPECT_EQ(Pole(44), "5.00");
  EXPECT_EQ(W(45), L("123.33"));
  EXPECT_EQ(W(65), L("25"));
  // Editing PIT-28/B's surname changes the person's data in the set.
  Wpisz(Pit28B(2), 3, "Zieliński");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Zieliński");
}

// The art. 17 row of PIT-28/B is added to what the user typed in PIT-28's row 6, and taken
// away again when it changes: the user's own amount stays.
TEST_F(Pit28Test, Art17ZPit28BDodanyDoWlasnejKwotyUzytkownika) {
  Zestaw(1, 1);
  Utworz();
  Wpisz(66, "1000");
  Wpisz(Pit28B(1), 40, "200");
  Pit28().Oblicz();
  EXPECT_EQ(W(66), L("1200"));
  EXPECT_EQ(W(74), L("1200"));
  Wpisz(Pit28B(1), 40, "50");
  Pit28().Oblicz();
  Pit28().Oblicz();
  EXPECT_EQ(W(66), L("1050"));
  // The copies gone: the part they carried goes with them.
  z->nPit28Pit28B[1] = 0;
  Pit28().Oblicz();
  EXPECT_EQ(W(66), L("1000"));
}

// A set read from a damaged file may lack a copy in the middle: the others still count.
TEST_F(Pit28Test, LukaWKopiachPit28BNieGubiPozostalych) {
  Zestaw(1);
  Utworz();
  z->StworzFormularz(1, "PIT28B", 1, "");
  z->StworzFormularz(1, "PIT28B", 3, "");
  z->nPit28Pit28B[1] = 2;
  Wpisz(Pit28B(1), 30, "10");
  Wpisz(Pit28B(3), 30, "20");
  Pit28().Oblicz();
  EXPECT_EQ(W(36), L("30"));
}

TEST_F(Pit28Test, Pit28BWTrybieEksperta) {
  Zestaw(1, 1);
  Utworz();
  FormularzDane& b = Pit28B(1);
  b.TSub(11, 1, "100");
  z->UstawTrybEksperta(true);
  b.Oblicz();
  EXPECT_EQ(b.Pole(10, 1), "");
  EXPECT_EQ(b.Pole(3), "Kowalski");
  z->UstawTrybEksperta(false);
  b.Oblicz();
  EXPECT_EQ(b.Pole(10, 1), "100.00");
}

}  // namespace
}  // namespace qv::test
