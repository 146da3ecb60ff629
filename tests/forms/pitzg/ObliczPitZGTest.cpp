// The PIT/ZG data model and calculation: the return a copy belongs to, the caps of the tax paid
// abroad, the totals, the sheets' incomes, the country code, the identification shared with
// the set (the year only shown) and expert mode.
#include <gtest/gtest.h>

#include <vector>

#include "SrodowiskoPitZG.h"
#include "forms/attachments/pitzg/oblicz/ObliczPitZG.h"
#include "forms/engine/dane/FormularzDanePole.h"

namespace qv::test {
namespace {

class ObliczPitZGTest : public PitZGTest {};

TEST_F(ObliczPitZGTest, PozycjeKopiiIPolaArkusza) {
  Zestaw(1, true, 1);
  FormularzDane& fd = Kopia();
  EXPECT_EQ(fd.LiczbaPozycji(), 34);
  EXPECT_EQ(fd.PoleLiczbaSub(1), 3);
  for (int p : {27, 29, 31, 33}) EXPECT_EQ(fd.PoleLiczbaSub(p), 3) << p;
  for (int p : {2, 26, 28, 32, 34}) EXPECT_EQ(fd.PoleLiczbaSub(p), 1) << p;
  // Position k of page 1 is field k + 2; 33 and 34 are page 2.
  const FormularzDanePole* w = fd.Wpis(8, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nStrona, 1);
  EXPECT_EQ(w->nPole, 10);
  w = fd.Wpis(34, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nStrona, 2);
  EXPECT_EQ(w->nPole, 2);
  // The sheet's revenue and costs are data only.
  EXPECT_NE(fd.Wpis(29, 2)->nSumator, 0);
  EXPECT_NE(fd.Wpis(29, 3)->nSumator, 0);
}

struct PrzypadekZwrotu {
  const char* opis;
  std::vector<std::pair<int, const char*>> kwoty;
  std::vector<std::pair<int, std::pair<const char*, const char*>>> arkusze;  // position: revenue, costs
  const char* info;
};

TEST_F(ObliczPitZGTest, ZwrotKopiiZSekcjiZKwotami) {
  const std::vector<PrzypadekZwrotu> przypadki{
      {"sam kraj", {{6, "Niemcy"}}, {}, ""},
      {"C.1 i C.2", {{8, "1000"}, {28, "50"}}, {}, "PIT36"},
      {"C.3 i C.4", {{30, "20"}, {34, "10"}}, {}, "PIT38"},
      {"C.2 i C.3", {{28, "15"}, {30, "20"}}, {}, "PIT36L"},
      {"tylko C.4", {{34, "10"}}, {}, "PIT39"},
      {"tylko podatek C.2", {{28, "15"}}, {}, "PIT36L"},
      {"kwota ujemna w C.1", {{15, "-5"}}, {}, "PIT36"},
      {"przychód C.3 pochłonięty kosztami", {}, {{29, {"1000.00", "1200.00"}}}, "PIT38"},
      // A sale at a loss is among the year's sales of its return, as on PIT-38.
      {"przychód C.2 pochłonięty kosztami", {}, {{27, {"1000.00", "1200.00"}}}, "PIT36L"},
      {"przychód C.4 pochłonięty kosztami", {}, {{33, {"500.00", "500.00"}}}, "PIT39"},
      {"same koszty C.4", {}, {{33, {"", "300.00"}}}, "PIT39"},
      {"dochód C.2 z arkusza", {}, {{27, {"1000.00", "400.00"}}}, "PIT36L"},
  };
  for (const PrzypadekZwrotu& p : przypadki) {
    NoweZestawienie();
    Zestaw(1, true, 1);
    FormularzDane& fd = Kopia();
    for (auto [poz, kwota] : p.kwoty) fd.T(poz, kwota);
    for (auto [poz, ak] : p.arkusze) {
      fd.TSub(poz, 2, ak.first);
      fd.TSub(poz, 3, ak.second);
    }
    fd.Oblicz(0);
    EXPECT_EQ(fd.cInfo, p.info) << p.opis;
  }
}

TEST_F(ObliczPitZGTest, DochodArkuszaNigdyPonizejZera) {
  Zestaw(1, true, 1);
  Arkusz(29, "1000.00", "1200.00");
  EXPECT_EQ(Kopia().Pole(29), "0.00");
  Arkusz(31, "2500.50", "1000.25");
  EXPECT_EQ(Kopia().W(31), L("1500.25"));
  EXPECT_EQ(Kopia().cInfo, "PIT38");
}

TEST_F(ObliczPitZGTest, PodatekC1OgraniczonyDochodemWiersza) {
  Zestaw(1, true, 1);
  FormularzDane& fd = Kopia();
  fd.T(8, "100.00");
  fd.T(9, "200.00");
  fd.T(10, "500.00");
  // Row 2 sums its revenue (11) as well; row 3 sums to below 0.
  fd.T(11, "50.00");
  fd.T(12, "10.00");
  fd.T(13, "20.00");
  fd.T(14, "90.00");
  fd.T(15, "-100.00");
  fd.T(16, "40.00");
  fd.T(17, "30.00");
  fd.T(23, "25.00");  // row 5 empty: its limit is 0
  fd.Oblicz(10, 1);
  EXPECT_EQ(fd.W(10), L("300.00"));
  EXPECT_EQ(fd.Pole(10), "500.00");  // the typed amount stays
  EXPECT_EQ(fd.W(14), L("80.00"));
  EXPECT_EQ(fd.W(17), L("0.00"));
  EXPECT_EQ(fd.W(23), L("0.00"));
  // Column c takes row 2's income, not its revenue; column e the capped taxes.
  EXPECT_EQ(fd.Pole(24), "10.00");  // 100 + 10 - 100
  EXPECT_EQ(fd.Pole(25), "260.00");  // 200 + 20 + 40
  EXPECT_EQ(fd.Pole(26), "380.00");  // 300 + 80 + 0 + 0 + 0
}

TEST_F(ObliczPitZGTest, KodKrajuTylkoDlaPanstwaZagranicznegoZeSlownika) {
  Zestaw(1, true, 1);
  EXPECT_EQ(KodKrajuPitZG("Niemcy"), "DE");
  EXPECT_EQ(KodKrajuPitZG("  niemcy  "), "DE");
  for (const char* kraj : {"", "   ", "Polska", "POLSKA", "Atlantyda"}) EXPECT_FALSE(KodKrajuPitZG(kraj)) << kraj;
  Wpisz(6, "Niemcy");
  EXPECT_EQ(Kopia().Pole(7), "DE");
  Wpisz(6, "Atlantyda");
  EXPECT_EQ(Kopia().Pole(7), "");
  Wpisz(6, "Polska");
  EXPECT_EQ(Kopia().Pole(7), "");
}

TEST_F(ObliczPitZGTest, IdentyfikacjaZZestawieniemARokTylkoPokazany) {
  Zestaw(3, true, 1, 1);
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Nowak";
  // An amount edited: the copy takes the spouse's data and the set's year.
  Wpisz(8, "100", 1, 1, 2);
  EXPECT_EQ(Kopia(1, 2).Pole(3), "Nowak");
  EXPECT_EQ(Kopia(1, 2).Pole(2), "2025");
  // The surname edited on the spouse's copy goes into the spouse's data, not the taxpayer's.
  Wpisz(3, "Kowalska", 1, 1, 2);
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Kowalska");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "");
  // A year typed into the copy (expert mode lets the field be typed into) never changes the
  // set's year; the copy shows the set's again.
  Wpisz(2, "1999", 1, 1, 2);
  EXPECT_EQ(z->cRok, "2025");
  EXPECT_EQ(Kopia(1, 2).Pole(2), "2025");
}

TEST_F(ObliczPitZGTest, PeselDajeDateUrodzenia) {
  Zestaw(1, true, 1);
  FormularzDane& fd = Kopia();
  fd.TSub(1, 1, "1");
  Wpisz(1, "80031512349", 3);
  EXPECT_EQ(fd.Pole(5), "15031980");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "15031980");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::PESEL), "80031512349");
}

TEST_F(ObliczPitZGTest, TrybEksperta) {
  Zestaw(1, true, 1);
  Wpisz(30, "100");
  ASSERT_EQ(Kopia().cInfo, "PIT38");
  z->UstawTrybEksperta(true);
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
  FormularzDane& fd = Kopia();
  fd.T(30, "0");
  fd.T(8, "100");
  fd.T(9, "50");
  fd.T(10, "900");
  fd.T(6, "Niemcy");
  fd.Oblicz(8, 1);
  // Nothing derived: the return, the totals, the code and the caps stay as they were.
  EXPECT_EQ(fd.cInfo, "PIT38");
  EXPECT_TRUE(fd.W(24).zero());
  EXPECT_TRUE(fd.W(26).zero());
  EXPECT_EQ(fd.Pole(7), "");
  // The identification is still taken from the set.
  EXPECT_EQ(fd.Pole(4), "Jan");
}

}  // namespace
}  // namespace qv::test
