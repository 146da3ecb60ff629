// The PIT/M calculation: the rows, the limited and rounded advances of row 2, the totals and
// halves, what PIT-36 takes of it, the identification shared with the set and expert mode.
#include <gtest/gtest.h>

#include <vector>

#include "SrodowiskoPitM.h"
#include "forms/attachments/pitm/oblicz/ObliczPitM.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

class ObliczPitMTest : public PitMTest {};

TEST_F(ObliczPitMTest, PozycjeIPolaStrony) {
  ZestawPitM();
  FormularzDane& fd = PitM();
  EXPECT_EQ(fd.LiczbaPozycji(), 37);
  EXPECT_EQ(fd.PoleLiczbaSub(1), 3);
  EXPECT_EQ(fd.Wpis(1, 3)->nPole, 3);
  EXPECT_EQ(fd.Wpis(2, 1)->nPole, 4);
  EXPECT_EQ(fd.Wpis(37, 1)->nPole, 39);
  EXPECT_EQ(fd.Wpis(37, 1)->nStrona, 1);
}

// Row 1 of B.1 with revenue and costs, row 2 with revenue and an advance with grosze: PIT-36
// takes the income into 201 and the advance into 203.
TEST_F(ObliczPitMTest, DochodyDzieciWPit36) {
  ZestawPitM();
  FormularzDane& m = PitM();
  Wpisz(m, 6, "500");
  Wpisz(m, 7, "200");
  Wpisz(m, 11, "1000");
  Wpisz(m, 15, "150.60");
  EXPECT_EQ(m.Pole(8), "300.00");
  EXPECT_EQ(m.Pole(15), "151.00");
  EXPECT_EQ(m.Pole(18), "1300.00");
  EXPECT_EQ(m.Pole(19), "151.00");
  EXPECT_EQ(m.Pole(36), "1300.00");
  EXPECT_EQ(m.Pole(37), "151.00");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  EXPECT_EQ(Pit36().Pole(201), "1300.00");
  EXPECT_EQ(Pit36().Pole(203), "151.00");
  EXPECT_TRUE(Pit36().W(202).zero());
}

struct Przypadek {
  const char* opis;
  std::vector<std::pair<int, const char*>> wpisy;
  std::vector<std::pair<int, const char*>> wynik;
};

TEST_F(ObliczPitMTest, WierszeSumyIPolowy) {
  const std::vector<Przypadek> przypadki{
      {"strata nie wchodzi do sumy", {{6, "1000"}, {7, "1200"}}, {{8, "0.00"}, {9, "200.00"}, {18, "0.00"}, {36, "0.00"}}},
      {"zaliczka ograniczona przychodem", {{11, "100"}, {15, "150.60"}}, {{15, "100.00"}, {19, "100.00"}}},
      {"zaliczka wiersza 2 w pół złotego w górę", {{11, "1000"}, {15, "150.50"}}, {{15, "151.00"}}},
      {"zaliczka wiersza 2 poniżej pół złotego w dół", {{11, "1000"}, {15, "150.49"}}, {{15, "150.00"}}},
      {"zaliczka wiersza 1 bez zaokrąglenia", {{6, "1000"}, {10, "150.60"}}, {{10, "150.60"}, {19, "150.60"}, {37, "150.60"}}},
      {"połowy B.2",
       {{20, "100.02"}, {24, "1"}, {25, "500"}, {26, "500"}, {29, "300"}},
       {{27, "0.00"}, {32, "100.02"}, {33, "301.00"}, {34, "50.01"}, {35, "150.50"}, {36, "50.01"}, {37, "150.50"}}},
      {"połowa w pół grosza", {{20, "0.03"}}, {{34, "0.02"}}},
  };
  for (const Przypadek& p : przypadki) {
    z.reset();
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    ZestawPitM();
    FormularzDane& m = PitM();
    for (auto [poz, t] : p.wpisy) Wpisz(m, poz, t);
    for (auto [poz, t] : p.wynik) EXPECT_EQ(m.Pole(poz), t) << p.opis << ", poz. " << poz;
  }
}

TEST_F(ObliczPitMTest, WartosciDlaPit36) {
  ZestawPitM(2, true);
  Wpisz(PitM(1), 6, "10");
  Wpisz(PitM(2), 6, "20");
  Wpisz(PitM(2), 11, "5");
  Wpisz(PitM(2), 15, "4");
  EXPECT_EQ(WARTOSCIPITM(*z, 0, 0), Liczba());
  EXPECT_EQ(WARTOSCIPITM(*z, 0, 1), Liczba());
  EXPECT_EQ(WARTOSCIPITM(*z, 1, 0), L("10"));
  EXPECT_EQ(WARTOSCIPITM(*z, 2, 0), L("25"));
  EXPECT_EQ(WARTOSCIPITM(*z, 2, 1), L("4"));
  // The flag off: the data left in the set count for nothing.
  z->lPitM[2] = false;
  EXPECT_EQ(WARTOSCIPITM(*z, 2, 0), Liczba());
}

// A PIT-36 of one person never takes the spouse's PIT/M.
TEST_F(ObliczPitMTest, Pit36JednejOsobyBezPitMMalzonka) {
  ZestawPitM(3, true);
  Wpisz(PitM(2), 6, "700");
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  EXPECT_TRUE(Pit36(1).W(201).zero());
  EXPECT_TRUE(Pit36(1).W(202).zero());
  EXPECT_EQ(Pit36(2).Pole(201), "700.00");
}

TEST_F(ObliczPitMTest, IdentyfikacjaWObieStrony) {
  ZestawPitM();
  FormularzDane& m = PitM();
  m.Oblicz();
  EXPECT_EQ(m.Pole(3), "Kowalski");
  EXPECT_EQ(m.Pole(2), "2025");
  // The PESEL chosen and typed: the birth date from it, the header into the set.
  m.TSub(1, 1, "1");
  m.TSub(1, 3, "02270803624");
  m.Oblicz(1, 3);
  EXPECT_EQ(m.Pole(5), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::PESEL), "02270803624");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Identyfikator), "1");
  // A surname typed on another form reaches PIT/M at its next change of an amount.
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
  Wpisz(m, 6, "1");
  EXPECT_EQ(m.Pole(3), "Nowak");
}

TEST_F(ObliczPitMTest, TrybEksperta) {
  ZestawPitM();
  FormularzDane& m = PitM();
  Wpisz(m, 6, "100");
  z->UstawTrybEksperta(true);
  m.T(8, "7");
  Wpisz(m, 6, "900");
  EXPECT_EQ(m.Pole(8), "7");
  EXPECT_EQ(m.Pole(16), "100.00");
  EXPECT_EQ(m.Pole(36), "100.00");
  // The identification still follows the set.
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Piotr";
  Wpisz(m, 7, "1");
  EXPECT_EQ(m.Pole(4), "Piotr");
}

}  // namespace
}  // namespace qv::test
