// PIT/BR: the sums of a copy, the relief capped by the filer's PIT/B income and handed to
// PIT-36, the common cap of the C.1 and D.1.1 deductions over the copies, and the one rule that
// decides both which fields take input and what the calculation keeps.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitbr/oblicz/ObliczPitBR.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Tekst.h"

namespace qv::test {
namespace {

Liczba Ulga(FormularzZestawienie& z) { return OFERTA<OfertaPitBR>("PITBR").Odliczenia(z, 1, "PIT36"); }

// 64 sums B.1 of both columns, B.2 and the earlier years; 65 is capped by the PIT/B income and
// PIT-36 takes it into position 214 before its tax.
TEST_F(PitBTest, UlgaOgraniczonaDochodemZPitB) {
  Zestaw(1, 1, 1);
  FormularzDane& br = PitBR(1);
  br.T(13, "10000");
  br.T(14, "2000.50");
  br.T(29, "500");
  br.T(33, "1000");
  br.T(36, "499.50");
  br.T(40, "2023");
  br.T(41, "11000");
  br.T(52, "2024");
  br.T(53, "1000");
  struct {
    const char *przychod, *koszty, *ulga;
  } przypadki[] = {{"100000", "90000", "10000.00"}, {"100000", "60000", "26000.00"}, {"10", "30", "0.00"}};
  for (const auto& p : przypadki) {
    PitB(1).T(7, p.przychod);
    PitB(1).T(8, p.koszty);
    PitB(1).Oblicz();
    br.Oblicz();
    SCOPED_TRACE(p.przychod);
    // 31 = 10500, 32 = 2000.50, 37 = 1499.50, 38 = 10500, 39 = 3500, 64 = 14000 + 11000 + 1000.
    EXPECT_EQ(br.Pole(31), "10500.00");
    EXPECT_EQ(br.Pole(32), "2000.50");
    EXPECT_EQ(br.Pole(37), "1499.50");
    EXPECT_EQ(br.Pole(39), "3500.00");
    EXPECT_EQ(br.Pole(64), "26000.00");
    // The text keeps the whole amount; what is read is capped.
    EXPECT_EQ(br.Pole(65), "26000.00");
    EXPECT_EQ(br.W(65), L(p.ulga));
    EXPECT_EQ(Ulga(*z), L(p.ulga));
  }
  // Without PIT/B there is no income to deduct from.
  z->OdlaczFormularz(1, std::string("PITB"), 1, std::string("PIT36"));
  EXPECT_EQ(z->nPit36PitBR[1], 0);
  EXPECT_EQ(z->ZnajdzFormularz(1, std::string("PITBR"), std::nullopt, std::string("PIT36")), nullptr);

  // PIT-36: income 40000 less the relief 26000 is the base; 14000 x 12 % - 3600 is below 0.
  z->DodajFormularz(1, "PITB", "PIT36");
  z->DodajFormularz(1, "PITBR", "PIT36");
  PitB(1).T(7, "100000");
  PitB(1).T(8, "60000");
  PitBR(1).T(13, "5000");
  z->ObliczWszystko(1);
  EXPECT_EQ(Pit36().W(89), L("40000"));
  EXPECT_EQ(Pit36().W(214), L("5000"));
  // 35000 x 12 % - 3600.
  EXPECT_EQ(Pit36().W(296), L("600"));
}

// C.1 and D.1.1 together stay within 37 and 53 to 63, cut in copy order and position order;
// the amounts typed stay as typed, only what is read is capped.
TEST_F(PitBTest, WspolnyLimitOdliczenNaDwochKopiach) {
  Zestaw(1, 1, 2);
  FormularzDane& k1 = PitBR(1);
  FormularzDane& k2 = PitBR(2);
  k1.T(9, "1");
  for (auto [p, t] : {std::pair{33, "400"}, {34, "300"}, {35, "200"}, {36, "100"}, {68, "700"}, {69, "500"},
                      {71, "50"}, {72, "Delta sp.j."}, {73, "1060000062"}, {75, "30"}})
    k1.T(p, t);
  // A further copy holds units only: whatever a file brought into C or D goes.
  k2.T(68, "999");
  k2.T(75, "999");
  k1.Oblicz();
  EXPECT_EQ(k1.W(68), L("700"));
  EXPECT_EQ(k1.W(69), L("300"));
  EXPECT_EQ(k1.Pole(69), "500");
  for (int p : {70, 71, 75, 76, 77, 78}) EXPECT_EQ(k1.W(p), Liczba()) << p;
  EXPECT_EQ(k1.Pole(71), "50");
  EXPECT_EQ(k2.Pole(68), "");
  EXPECT_EQ(k2.Pole(75), "");

  // The earlier years' B.2 amounts count too: 59 = 100 allows 100.
  for (int p : {33, 34, 35, 36, 69, 71, 75}) k1.T(p, "");
  k1.T(58, "2022");
  k1.T(59, "100");
  k1.T(68, "150");
  k1.Oblicz();
  EXPECT_EQ(k1.W(68), L("100"));
  // A larger limit gives each its own amount back.
  k1.T(59, "1000");
  k1.Oblicz();
  EXPECT_EQ(k1.W(68), L("150"));
}

// Which field takes input and what the full run keeps come from the same condition, on
// every position the condition touches.
TEST_F(PitBTest, EdycjaIZachowanieZTegoSamegoWarunku) {
  Zestaw(1, 1, 2);
  FormularzDane& k1 = PitBR(1);
  FormularzDane& k2 = PitBR(2);
  struct Przypadek {
    const char *poz9, *box1, *box2, *spolka;
  } przypadki[] = {
      {"1", "", "", "Delta"}, {"2", "1", "", ""}, {"2", "", "1", "Delta"}, {"", "", "", ""}, {"2", "", "", ""}};
  const int wpisane[] = {10, 11, 12, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string("9=") + p.poz9 + " 81=" + p.box1 + "/" + p.box2 + " 72=" + p.spolka);
    k1.T(9, p.poz9);
    for (int poz : wpisane) k1.T(poz, "1");
    k1.T(72, p.spolka);
    k1.T(10, "01012025");
    k1.T(11, "31122025");
    k1.TSub(81, 1, p.box1);
    k1.TSub(81, 2, p.box2);
    for (int u = 1; u <= 3; ++u) {
      k1.TSub(82, u, "Instytut");
      k2.TSub(90, u, "Kraków");
    }
    STAN().UstawAktywnyFormularzDane(&k1);
    k1.OdbierzDecyzjeEkranu();
    k1.Oblicz();
    std::map<std::pair<int, int>, bool> edycja;
    for (const auto& d : k1.OdbierzDecyzjeEkranu())
      edycja[{d.pozycja, d.sub}] = d.rodzaj == FormularzDane::DecyzjaEkranu::Rodzaj::Edytowalne;
    // A text is kept when it is there; a choice or an amount when it is not 0 (before its cap).
    auto zachowana = [&](int poz, int sub) {
      return poz == 72 || poz == 73 ? !Pusty(k1.Pole(poz, sub)) : !k1.WNOgrSub(poz, sub).zero();
    };
    for (int poz : wpisane) EXPECT_EQ(edycja.at({poz, 1}), zachowana(poz, 1)) << poz;
    // 81: the kinds of research go with 9 = 2; part F with a box of 81 ticked.
    // An unanswered 9 is "no" (2) once the run is over.
    const bool badania = k1.W(9) == Liczba(2);
    k1.TSub(81, 1, "1");
    k1.TSub(81, 2, "1");
    k1.Oblicz();
    EXPECT_EQ(k1.WSub(81, 1) == Liczba(1), badania);
    EXPECT_EQ(edycja.at({81, 1}), badania);
    EXPECT_EQ(edycja.at({81, 2}), badania);
    const bool jednostki = *p.box1 || *p.box2;
    EXPECT_EQ(edycja.at({82, 3}), jednostki);
    // The sums take no input outside expert mode.
    for (int poz : {5, 31, 32, 37, 38, 39, 64, 65}) EXPECT_FALSE(edycja.at({poz, 1})) << poz;
    EXPECT_TRUE(edycja.at({33, 1}));
    STAN().UstawAktywnyFormularzDane(nullptr);
    k1.TSub(81, 1, p.box1);
    k1.TSub(81, 2, p.box2);
    for (int u = 1; u <= 3; ++u) {
      k1.TSub(82, u, "Instytut");
      k2.TSub(90, u, "Kraków");
    }
    k1.Oblicz();
    EXPECT_EQ(k1.Pole(82, 3) == "Instytut", jednostki);
    EXPECT_EQ(k2.Pole(90, 1) == "Kraków", jednostki);
  }
}

TEST_F(PitBTest, DalszaKopiaTylkoZJednostkami) {
  Zestaw(1, 1, 2);
  FormularzDane& k2 = PitBR(2);
  k2.T(6, "Obcy");
  k2.T(33, "100");
  k2.TSub(82, 1, "Instytut");
  PitBR(1).T(9, "2");
  PitBR(1).TSub(81, 2, "1");
  PitBR(1).Oblicz();
  k2.Oblicz();
  EXPECT_EQ(k2.Pole(1), "5260250274");
  EXPECT_EQ(k2.Pole(4), "2025");
  EXPECT_EQ(k2.Pole(5), " 2");
  EXPECT_EQ(k2.Pole(6), "");
  EXPECT_EQ(k2.Pole(33), "");
  EXPECT_EQ(k2.Pole(82, 1), "Instytut");
  // Its NIP goes into the set; its year never does.
  k2.T(1, "1060000062");
  k2.T(4, "2030");
  k2.Oblicz(1);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "1060000062");
  EXPECT_EQ(z->cRok, "2025");
  EXPECT_EQ(k2.Pole(4), "2025");
}

TEST_F(PitBTest, DomyslneWyboryITrybEksperta) {
  Zestaw(1, 1, 1);
  FormularzDane& br = PitBR(1);
  br.Oblicz();
  EXPECT_EQ(br.Pole(9), "2");
  EXPECT_EQ(br.Pole(12), "0");
  // Without the status the partnership's positions are emptied, its size among them.
  EXPECT_EQ(br.Pole(74), "");
  EXPECT_EQ(br.Pole(79), "2");
  EXPECT_EQ(br.Pole(80), "2");
  br.T(72, "Delta");
  br.Oblicz();
  EXPECT_EQ(br.Pole(72), "");
  br.T(9, "1");
  br.T(72, "Delta");
  br.Oblicz();
  EXPECT_EQ(br.Pole(74), "2");
  EXPECT_EQ(br.Pole(5), " 1");
  // Expert mode: no sum, default or cap is recomputed.
  z->UstawTrybEksperta(true);
  br.T(5, "");
  br.T(13, "100");
  br.T(79, "");
  br.Oblicz();
  EXPECT_EQ(br.Pole(5), "");
  EXPECT_EQ(br.Pole(31), "0.00");
  EXPECT_EQ(br.Pole(79), "");
}

}  // namespace
}  // namespace qv::test
