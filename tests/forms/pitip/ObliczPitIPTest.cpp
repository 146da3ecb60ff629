// PIT/IP: the positions of a copy worked out by hand (the rounding to whole złoty, the floors
// at 0, the two limits), the tax PIT-36 takes into 429 and 430 after one whole recompute and
// after the copy alone, the return a copy recomputes, and the identification shared with the
// set.
#include <gtest/gtest.h>

#include "SrodowiskoPitIP.h"
#include "forms/attachments/pitip/oblicz/ObliczPitIP.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"

namespace qv::test {
namespace {

struct Wpis {
  int pozycja;
  const char* tekst;
};

// Every position of the copy empty, then the entries, then a whole recomputation.
void Policz(FormularzDane& ip, std::initializer_list<Wpis> wpisy) {
  for (int p = 6; p <= 44; ++p) ip.T(p, "");
  for (const Wpis& w : wpisy) ip.T(w.pozycja, w.tekst);
  ip.Oblicz();
}

TEST_F(PitIPTest, PozycjePoliczoneWPrzypadkach) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  struct {
    const char* co;
    std::initializer_list<Wpis> wpisy;
    std::initializer_list<Wpis> wynik;
  } przypadki[] = {
      {"strata po doliczeniu 20 %", {{22, "1000"}, {26, "300"}}, {{27, "700.00"}, {28, "0.00"}, {31, "700.00"}}},
      {"doliczenie bez straty", {{26, "300"}}, {{27, "0.00"}, {28, "300.00"}, {29, "300.00"}, {35, "300.00"}}},
      {"podstawa w pełnych złotych", {{20, "1000.49"}}, {{29, "1000.00"}, {35, "1000.00"}, {41, "50.00"}}},
      {"zaokrąglenie w górę od 50 groszy", {{20, "1000.50"}}, {{29, "1001.00"}}},
      {"zwolnienie ponad dochód: 0, nie mniej", {{20, "100"}, {23, "500"}}, {{29, "0.00"}, {38, "0.00"}, {44, "0.00"}}},
      {"zmniejszenie ponad stratę doliczane do podstawy",
       {{22, "500"}, {30, "200"}, {32, "1000"}},
       {{27, "500.00"}, {31, "700.00"}, {33, "0.00"}, {34, "300.00"}, {35, "300.00"}}},
      {"zmniejszenia podstawy ponad nią: 0", {{20, "100"}, {36, "50"}, {37, "400"}}, {{38, "0.00"}, {40, "0.00"}}},
      {"odliczenie z lat ubiegłych do wysokości podstawy",
       {{20, "1000"}, {39, "1500"}},
       {{38, "1000.00"}, {40, "0.00"}, {41, "0.00"}}},
      // 12 345 x 5 % = 617.25, the deduction limited to 617.
      {"podatek 5 % i odliczenie do jego wysokości", {{20, "12345"}, {43, "1000"}}, {{41, "617.00"}, {44, "0.00"}}},
      // 12 350 x 5 % = 617.50 rounds up; the additions raise the limit of the deductions.
      {"doliczenia podnoszą limit odliczeń", {{20, "12350"}, {42, "10"}, {43, "700"}}, {{41, "618.00"}, {44, "0.00"}}},
      {"doliczenia i odliczenia", {{20, "12350"}, {42, "10"}, {43, "100"}}, {{44, "528.00"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    Policz(ip, p.wpisy);
    for (const Wpis& w : p.wynik) EXPECT_EQ(ip.Pole(w.pozycja), w.tekst) << "poz. " << w.pozycja;
  }
  // The limited entries stay as typed and count fully again once the base reaches them.
  Policz(ip, {{20, "1000"}, {39, "1500"}});
  EXPECT_EQ(ip.Pole(39), "1500");
  EXPECT_EQ(ip.W(39), L("1000"));
  ip.T(20, "2000");
  ip.Oblicz();
  EXPECT_EQ(ip.W(39), L("1500"));
  EXPECT_EQ(ip.Pole(40), "500.00");
}

// The chain into PIT-36: the tax of one pass, not of the pass before, both after the whole set
// is recomputed once and after only the copy's inputs change and the copy alone is recomputed.
TEST_F(PitIPTest, PodatekTrafiaDoPit36WJednymPrzebiegu) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  ip.T(20, "12345.40");
  ip.T(43, "100.00");
  z->ObliczWszystko(1);
  EXPECT_EQ(ip.Pole(29), "12345.00");
  EXPECT_EQ(ip.Pole(40), "12345.00");
  EXPECT_EQ(ip.Pole(41), "617.00");
  EXPECT_EQ(ip.Pole(44), "517.00");
  FormularzDane& p = Pit36();
  EXPECT_EQ(p.Pole(429), "517.00");
  EXPECT_EQ(p.W(430), Liczba());
  EXPECT_EQ(p.W(519), Liczba(1));

  ip.T(20, "20000");
  ip.T(43, "");
  ip.Oblicz();
  EXPECT_EQ(ip.Pole(44), "1000.00");
  EXPECT_EQ(p.Pole(429), "1000.00");

  // An edit of one position recomputes the copy only; the return takes it at its next run.
  ip.T(43, "300");
  ip.Oblicz(43);
  EXPECT_EQ(ip.Pole(44), "700.00");
  EXPECT_EQ(p.Pole(429), "1000.00");
  p.Oblicz();
  EXPECT_EQ(p.Pole(429), "700.00");
}

// Filed jointly, the spouse's copy goes into 430 of the taxpayer's joint PIT-36, and
// recomputing it recomputes that return.
TEST_F(PitIPTest, MalzonekWeWspolnymPit36) {
  ZestawIP(2, true, true);
  FormularzDane& ip1 = PitIP(1);
  FormularzDane& ip2 = PitIP(2);
  ip1.T(20, "2000");
  ip2.T(20, "4000");
  z->ObliczWszystko(1);
  FormularzDane& p = Pit36();
  EXPECT_EQ(p.Pole(429), "100.00");
  EXPECT_EQ(p.Pole(430), "200.00");
  EXPECT_EQ(p.W(519), Liczba(2));
  ip2.T(20, "6000");
  ip2.Oblicz();
  EXPECT_EQ(p.Pole(430), "300.00");
}

// A spouse's copy on PIT-36L belongs to the spouse's own PIT-36L (filed separately): that one
// is recomputed, never the taxpayer's, and it reads the tax of this pass.
TEST_F(PitIPTest, KopiaMalzonkaNaPit36LPrzeliczaJegoZeznanie) {
  ZestawIP(3, false, false, {1, 2});
  FormularzDane& ip2 = PitIP(2, "PIT36L");
  ip2.T(20, "10000");
  ObliczeniaPit36L().clear();
  ip2.Oblicz();
  EXPECT_EQ(ObliczeniaPit36L(), std::vector<int>{2});
  EXPECT_EQ(Pit36L(2).Pole(143), "500.00");
  EXPECT_EQ(Pit36L(1).W(143), Liczba());
  EXPECT_EQ(PODATEKPITIP(*z, 2, "PIT36"), Liczba());
}

// The return and its copy recompute each other once each, whichever starts: the return's
// calculation, asking for the tax, computes the copy without the copy turning back to it, and
// a return on screen or in the middle of its calculation is left to itself.
TEST_F(PitIPTest, ZeznanieIKopiaBezZapetlenia) {
  ZestawIP(1, false, false, {1});
  FormularzDane& ip = PitIP(1, "PIT36L");
  FormularzDane& l = Pit36L(1);
  ip.T(20, "2000");
  ObliczeniaPit36L().clear();
  l.Oblicz();
  EXPECT_EQ(ObliczeniaPit36L(), std::vector<int>{1});
  EXPECT_EQ(l.Pole(143), "100.00");
  EXPECT_FALSE(ip.lUaktualniany);

  ip.T(20, "4000");
  ObliczeniaPit36L().clear();
  ip.Oblicz();
  EXPECT_EQ(ObliczeniaPit36L(), std::vector<int>{1});
  EXPECT_EQ(l.Pole(143), "200.00");

  // Which form the window shows changes nothing: the copy recomputes its return on screen,
  // and the return recomputes its copy on screen.
  STAN().UstawAktywnyFormularzDane(&l);
  ObliczeniaPit36L().clear();
  ip.Oblicz();
  EXPECT_EQ(ObliczeniaPit36L(), std::vector<int>{1});
  STAN().UstawAktywnyFormularzDane(&ip);
  ip.T(20, "6000");
  l.Oblicz();
  EXPECT_EQ(l.Pole(143), "300.00");
  STAN().UstawAktywnyFormularzDane(nullptr);

  // Expert mode: the copy computes itself only.
  z->UstawTrybEksperta(true);
  ObliczeniaPit36L().clear();
  ip.Oblicz();
  EXPECT_TRUE(ObliczeniaPit36L().empty());
  EXPECT_EQ(ip.Pole(44), "300.00");
}

TEST_F(PitIPTest, PodatekBezKopiiToZero) {
  ZestawIP(1, true);
  PitIP().T(20, "2000");
  EXPECT_EQ(PODATEKPITIP(*z, 1, "PIT36"), L("100"));
  EXPECT_EQ(PODATEKPITIP(*z, 0, "PIT36"), Liczba());
  EXPECT_EQ(PODATEKPITIP(*z, 2, "PIT36"), Liczba());
  EXPECT_EQ(PODATEKPITIP(*z, 1, "PIT36L"), Liczba());
}

// The identification: an edit of one of positions 1 to 5 goes into the set, any other run
// takes the set's; a bad NIP typed in position 1 is said once and kept.
TEST_F(PitIPTest, IdentyfikacjaZZestawieniem) {
  ZestawIP(1, true);
  FormularzDane& ip = PitIP();
  ip.Oblicz();
  EXPECT_EQ(ip.Pole(1), "5260250274");
  EXPECT_EQ(ip.Pole(2), "2025");
  EXPECT_EQ(ip.Pole(3), "Kowalski");
  EXPECT_EQ(ip.Pole(4), "Jan");
  EXPECT_EQ(ip.Pole(5), "15031980");
  Wpisz(ip, 3, "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Janusz";
  Wpisz(ip, 20, "10");
  EXPECT_EQ(ip.Pole(4), "Janusz");

  const std::size_t przed = komunikaty->wpisy().size();
  Wpisz(ip, 1, "5260250275");
  EXPECT_EQ(komunikaty->wpisy().size(), przed + 1);
  EXPECT_EQ(ip.Pole(1), "5260250275");
  z->UstawTrybEksperta(true);
  Wpisz(ip, 1, "5260250276");
  EXPECT_EQ(komunikaty->wpisy().size(), przed + 1);
}

}  // namespace
}  // namespace qv::test
