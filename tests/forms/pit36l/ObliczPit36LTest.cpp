// The PIT-36L calculation worked out by hand: the business row from PIT/B and PIT/ZG, the
// typed revenue with its additions, the credit for tax paid abroad and its limits, the
// deduction caps, the 1.5 % amount.
#include <gtest/gtest.h>

#include "SrodowiskoPit36L.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/OfertyModulow.h"

namespace qv::test {
namespace {

void Sprawdz(FormularzDane& fd, std::initializer_list<std::pair<int, const char*>> oczekiwane, const char* opis = "") {
  for (const auto& [p, w] : oczekiwane) EXPECT_EQ(fd.W(p), Liczba::z(w)) << opis << " poz. " << p;
}

// Revenue 15 000 and costs 5 000 abroad with 1 000 tax paid there: the income 10 000 is all
// earned abroad, the limit is the whole tax of 1 900.00, the credit the tax paid.
TEST_F(Pit36LTest, CalyZwrotZPitZG) {
  Zestaw(0, 0, 1);
  PitZG(1, "15000", "5000", "1000");
  z->ObliczWszystko(1);
  FormularzDane& fd = Pit36L();
  Sprawdz(fd, {{28, "15000"}, {29, "5000"}, {30, "10000"}, {31, "0"}, {67, "10000"}, {73, "10000"}, {74, "1900"},
               {77, "1000"}, {78, "900"}, {80, "900"}, {81, "900"}, {83, "900"}, {145, "900"}, {146, "0"}});
  EXPECT_EQ(fd.Pole(77, 2), "10000.00");
  EXPECT_EQ(fd.Pole(77, 3), "10000.00");
  EXPECT_EQ(fd.Pole(77, 4), "1000.00");
  EXPECT_EQ(fd.Pole(77, 5), "1900.00");
  EXPECT_EQ(fd.Pole(77, 6), "1000.00");
  EXPECT_EQ(fd.Pole(180), "1");
}

// The credit's limit: the share of the income abroad in the whole income, never above 1, and
// nothing when there is no income to divide by.
TEST_F(Pit36LTest, LimitOdliczeniaPodatkuZagranicznego) {
  struct Przypadek {
    const char* opis;
    int pitB;
    const char* doliczenia;  // sheet 8 of position 28
    const char* p30;
    const char* p74;
    const char* limit;
    const char* p77;
  };
  // PIT/ZG 3 000 / 2 000 with 200 tax paid; PIT/B (when there) 1 000 / 1 500.
  const Przypadek przypadki[] = {
      // The form's (b - c): 4 000 - 3 500, not the PIT/B loss and the income abroad apart.
      {"PIT/B ze stratą", 1, "", "500", "95", "95", "95"},
      {"tylko PIT/ZG", 0, "", "1000", "190", "190", "190"},
      // Income abroad 1 000 of a whole income 600: the quotient is capped at 1.
      {"ujemne doliczenie", 0, "-400", "600", "114", "114", "114"},
      // No income left to divide by: no credit.
      {"dochód zerowy", 0, "-5000", "0", "0", "0", "0"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto nowy = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(nowy.get());
    z = std::move(nowy);
    Zestaw(p.pitB, 0, 1);
    if (p.pitB) {
      FormularzDane& b = Kopia("PITB");
      b.T(7, "1000");
      b.T(8, "1500");
    }
    PitZG(1, "3000", "2000", "200");
    Pit36L().TSub(28, 2, p.doliczenia);
    z->ObliczWszystko(1);
    FormularzDane& fd = Pit36L();
    Sprawdz(fd, {{30, p.p30}, {74, p.p74}, {77, p.p77}}, p.opis);
    EXPECT_EQ(fd.WSub(77, 5), Liczba::z(p.limit));
    EXPECT_EQ(fd.W(78), max(Liczba(), fd.W(74) - fd.W(77)));
  }
}

// Without an attachment the revenue is typed; the additions of sheet 8 are counted into it once
// however often the return is recomputed, and a changed addition replaces the old one.
TEST_F(Pit36LTest, PrzychodWpisanyZDoliczeniami) {
  Zestaw();
  Wpisz(28, "10000");
  Wpisz(29, "4000");
  EXPECT_EQ(W(30), L("6000"));
  Pit36L().TSub(28, 2, "500");
  Pit36L().Oblicz(28, 1);
  Pit36L().Oblicz();
  z->ObliczWszystko(1);
  EXPECT_EQ(W(28), L("10500"));
  EXPECT_EQ(W(30), L("6500"));
  Pit36L().TSub(28, 2, "200");
  Pit36L().Oblicz(28, 1);
  EXPECT_EQ(W(28), L("10200"));
  EXPECT_EQ(W(74), L("1178"));  // 6 200 x 19 %
  // Costs above the revenue: a loss, no tax.
  Wpisz(29, "12000");
  EXPECT_EQ(W(30), Liczba());
  EXPECT_EQ(W(31), L("1800"));
  EXPECT_EQ(W(78), Liczba());
}

// Three PIT/B copies sum into copy 1, which PIT-36L reads: the totals, not copy 1's own row.
TEST_F(Pit36LTest, TrzyKopiePitBZasilajaPit36L) {
  Zestaw(3);
  Kopia("PITB", 1).T(7, "100000");
  Kopia("PITB", 1).T(8, "40000");
  Kopia("PITB", 2).T(7, "10");
  Kopia("PITB", 2).T(8, "30");
  Kopia("PITB", 3).T(7, "5000");
  Kopia("PITB", 3).T(8, "1000");
  z->ObliczWszystko(1);
  EXPECT_EQ(Kopia("PITB", 1).Pole(22), "105010.00");
  EXPECT_EQ(Kopia("PITB", 1).Pole(23), "41030.00");
  EXPECT_EQ(OFERTA<OfertaPitB>("PITB").Sumy(*z, 1, "PIT36L")[0], L("105010"));
  FormularzDane& fd = Pit36L();
  Sprawdz(fd, {{28, "105010"}, {29, "41030"}, {30, "63980"}, {31, "0"}, {73, "63980"}, {74, "12156.20"},
               {81, "12156"}});
  EXPECT_EQ(fd.Pole(178), "3");
  // The attachment's amounts are not typed over on the return.
  Wpisz(28, "1");
  EXPECT_EQ(W(28), L("105010"));
}

// The deductions: the health contributions capped at the year's 12 900, every deduction at the
// income left; the exempt revenue of part D at 85 528 together, each box following its amount.
TEST_F(Pit36LTest, LimityOdliczenIPrzychodowZwolnionych) {
  Zestaw();
  Wpisz(28, "200000");
  Wpisz(41, "15000");
  EXPECT_EQ(W(41), L("12900"));
  EXPECT_EQ(W(50), L("187100"));
  Wpisz(40, "190000");
  EXPECT_EQ(W(40), L("190000"));
  EXPECT_EQ(W(41), L("10000"));
  EXPECT_EQ(W(50), Liczba());

  Wpisz(23, "90000");
  Wpisz(25, "1000");
  EXPECT_EQ(W(23), L("85528"));
  EXPECT_EQ(W(25), Liczba());
  EXPECT_EQ(Pole(22), "1");
  EXPECT_EQ(Pole(24), "0");
}

// 1.5 % of the tax due rounded down to tens of grosze; an amount typed is kept up to it.
TEST_F(Pit36LTest, WniosekOPP) {
  Zestaw();
  Wpisz(28, "64974");  // 64 974 x 19 % = 12 345.06: tax due 12 345
  Wpisz(172, "0001 234");
  EXPECT_EQ(W(81), L("12345"));
  EXPECT_EQ(Pole(172), "0000001234");
  EXPECT_EQ(W(173), L("185.10"));
  for (auto [wpisana, oczekiwana] : {std::pair{"200", "185.10"}, std::pair{"100", "100"}}) {
    Pit36L().TSub(173, 2, wpisana);
    Pit36L().Oblicz();
    EXPECT_EQ(W(173), L(oczekiwana)) << wpisana;
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Each spouse of a joint set files a PIT-36L of their own; the tax office is the taxpayer's,
// and an edit of it on the spouse's return goes to the taxpayer's data.
TEST_F(Pit36LTest, UrzadWspolnyMalzonkow) {
  z->UstawSklada(2);
  z->lPit36L[1] = z->lPit36L[2] = true;
  z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "URZĄD SKARBOWY W KALISZU";
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Kowalski";
  z->cRok = "2025";
  ASSERT_TRUE(z->StworzFormularze());
  FormularzDane* malzonek = z->ZnajdzFormularz(2, std::string("PIT36L"));
  ASSERT_NE(malzonek, nullptr);
  z->ObliczWszystko(1);
  EXPECT_EQ(malzonek->Pole(5), "URZĄD SKARBOWY W KALISZU");
  EXPECT_EQ(malzonek->Pole(8), "Kowalski");
  malzonek->T(5, "URZĄD SKARBOWY W KONINIE");
  malzonek->Oblicz(5, 1);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY W KONINIE");
  EXPECT_EQ(Pit36L().Pole(8), "");
}

// In expert mode the user types every amount: nothing is taken from the attachments or
// computed, and the identification still follows the set.
TEST_F(Pit36LTest, TrybEksperta) {
  Zestaw(0, 0, 1);
  PitZG(1, "15000", "5000", "1000");
  z->ObliczWszystko(1);
  z->UstawTrybEksperta(true);
  Wpisz(28, "1");
  Wpisz(77, "5");
  EXPECT_EQ(W(28), Liczba(1));
  EXPECT_EQ(W(30), L("10000"));
  EXPECT_EQ(W(77), Liczba(5));
  EXPECT_EQ(Pole(1), "5260250274");
}

}  // namespace
}  // namespace qv::test
