// PIT/Z: part B's shares of the business totals and the exempt income, part C's addition, the
// PIT/B totals taken over only where PIT/B copies exist (typed amounts kept otherwise), position
// 18 from the PIT/IP, the identification shared with the set, and the business row PIT-36 takes.
#include <gtest/gtest.h>

#include <array>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitz/oblicz/ObliczPitZ.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/OfertyModulow.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

struct Oczekiwane {
  int pozycja;
  const char* tekst;
};

void Sprawdz(const FormularzDane& fd, std::initializer_list<Oczekiwane> lista) {
  for (const Oczekiwane& o : lista) EXPECT_EQ(fd.Pole(o.pozycja), o.tekst) << "poz. " << o.pozycja;
}

class PitZTest : public PitBTest {
 protected:
  // The taxpayer's PIT-36 with a PIT/Z in part B (opcja 0) or C (1) and `pitB` PIT/B copies.
  void ZestawZ(int pitB, int opcja = 0) {
    z->lPit36PitZ[1] = true;
    z->nPit36Opcja[1] = Liczba(opcja);
    Zestaw(1, pitB);
    STAN().UaktualnijFormularzNaEkranie = [] {};
  }
  FormularzDane& PitZ(std::string_view doKtorego = "PIT36") { return Formularz(1, "PITZ", std::nullopt, doKtorego); }
};

// Without PIT/B the revenue and costs the user typed stay, and the income or loss follows from
// them; the share edited last is kept (capped at the total) and the other is the rest.
TEST_F(PitZTest, CzescBBezPitBZachowujeWpisaneIDzieliPrzychod) {
  ZestawZ(0);
  FormularzDane& fd = PitZ();
  fd.T(6, "1000");
  fd.T(7, "1500");
  Wpisz(fd, 10, "300");
  Sprawdz(fd, {{6, "1000"}, {7, "1500"}, {8, "0.00"}, {9, "500.00"}, {10, "300"}, {14, "700.00"}});
  Wpisz(fd, 14, "1200");
  EXPECT_EQ(fd.W(14), L("1000"));
  EXPECT_EQ(fd.Pole(10), "0.00");
  // Costs: 11 edited, 15 the rest; a whole recomputation keeps 15 and derives 11.
  Wpisz(fd, 11, "400");
  EXPECT_EQ(fd.Pole(15), "1100.00");
  fd.T(15, "1500");
  fd.Oblicz();
  Sprawdz(fd, {{11, "0.00"}, {12, "0.00"}, {13, "0.00"}, {16, "0.00"}, {17, "500.00"}});
  // The PIT-36 recomputation takes nothing over without PIT/B: the typed amounts survive it.
  z->ObliczWszystko(1);
  Sprawdz(fd, {{6, "1000"}, {7, "1500"}, {9, "500.00"}, {22, "1000.00"}, {26, "500.00"}});
  EXPECT_EQ(Pit36().Pole(90), "500.00");
}

// Position 18 larger than the exempt loss turns it into income to be added; the loss after the
// reduction is then 0. Each case: the exempt revenue and costs (14, 15), 18, then 19 to 26.
TEST_F(PitZTest, CzescBZwiekszenieDochoduZwolnionego) {
  ZestawZ(0);
  FormularzDane& fd = PitZ();
  struct {
    const char *przychod, *koszty, *ip;
    std::initializer_list<Oczekiwane> wynik;
  } przypadki[] = {
      // Exempt loss 200 reduced by 50.
      {"800", "1000", "50",
       {{16, "0.00"}, {17, "200.00"}, {19, "150.00"}, {20, "0.00"}, {21, "0.00"}, {24, "300.00"}, {25, "0.00"},
        {26, "150.00"}}},
      // Exempt loss 200 against 250: 50 added to the exempt income.
      {"800", "1000", "250",
       {{19, "0.00"}, {20, "50.00"}, {21, "50.00"}, {25, "50.00"}, {26, "0.00"}}},
      // Exempt income 300.01 and 18 of 0.
      {"1000.01", "700", "0", {{16, "300.01"}, {19, "0.00"}, {20, "0.00"}, {21, "300.01"}, {25, "300.01"}}},
  };
  fd.T(6, "2000");
  fd.T(7, "1900");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.przychod) + " / " + p.koszty + " / " + p.ip);
    fd.T(14, p.przychod);
    fd.T(15, p.koszty);
    fd.T(18, p.ip);
    fd.Oblicz();
    Sprawdz(fd, p.wynik);
  }
  const std::array<Liczba, 5> sumy = OBLICZSUMYPITZ(*z, 1, "PIT36");
  EXPECT_EQ(sumy, (std::array<Liczba, 5>{L("2000"), L("1900"), fd.W(12), fd.W(13) + fd.W(19), L("300.01")}));
}

// With PIT/B copies the totals are PIT/B's: PIT-36 recomputes the copy, the PIT/Z takes them
// into B.1 over anything typed, and the row of PIT-36 gets B.5 with the exempt income in 92,
// left out of the total for the filer who ticked box 36. By hand: B 100 000 / 40 000; exempt
// 30 000 / 10 000, so 70 000 / 30 000 not exempt: income 40 000, exempt 20 000; the tax on
// 40 000 is 40 000 x 12 % - 3 600 = 1 200.
TEST_F(PitZTest, CzescBZPitBZasilaWierszPit36) {
  ZestawZ(1);
  FormularzDane& b = PitB(1);
  b.T(7, "100000");
  b.T(8, "40000");
  FormularzDane& fd = PitZ();
  fd.T(6, "5");
  fd.T(14, "30000");
  fd.T(15, "10000");
  z->ObliczWszystko(1);
  Sprawdz(fd, {{6, "100000.00"}, {7, "40000.00"}, {8, "60000.00"}, {9, "0.00"}, {10, "70000.00"},
               {11, "30000.00"}, {12, "40000.00"}, {16, "20000.00"}, {21, "20000.00"}, {24, "40000.00"},
               {25, "20000.00"}, {26, "0.00"}, {35, "0.00"}, {31, ""}});
  FormularzDane& p = Pit36();
  EXPECT_EQ(p.Pole(36), "1");
  EXPECT_EQ(p.Pole(87), "100000.00");
  EXPECT_EQ(p.Pole(88), "40000.00");
  EXPECT_EQ(p.Pole(89), "40000.00");
  EXPECT_EQ(p.Pole(92), "20000.00");
  EXPECT_EQ(p.W(137), L("40000"));
  EXPECT_EQ(p.W(296), L("1200"));
}

// Part C: the 20 % of the exempt year's income reduces the loss and, past it, is added to the
// income; the part not in force holds zeros, and the year goes with part B's change.
TEST_F(PitZTest, CzescCDoliczenieIZmianaCzesci) {
  ZestawZ(0, 1);
  FormularzDane& fd = PitZ();
  fd.T(6, "1000");
  fd.T(27, "2000");
  fd.T(28, "2500");
  fd.T(31, "2022");
  fd.T(32, "800");
  fd.Oblicz();
  Sprawdz(fd, {{6, "0.00"}, {29, "0.00"}, {30, "500.00"}, {33, "0.00"}, {34, "300.00"}, {35, "300.00"},
               {36, "2000.00"}, {37, "2500.00"}, {38, "300.00"}, {39, "0.00"}, {31, "2022"}});
  fd.T(32, "200");
  fd.Oblicz();
  Sprawdz(fd, {{33, "300.00"}, {34, "0.00"}, {35, "0.00"}, {38, "0.00"}, {39, "300.00"}});
  EXPECT_EQ(OBLICZSUMYPITZ(*z, 1, "PIT36"), (std::array<Liczba, 5>{L("2000"), L("2500"), Liczba(), L("300"), Liczba()}));
  // Back to part B: C is zeroed and its year emptied.
  z->nPit36Opcja[1] = Liczba(0);
  fd.T(6, "700");
  fd.Oblicz();
  Sprawdz(fd, {{22, "700.00"}, {27, "0.00"}, {32, "0.00"}, {36, "0.00"}, {31, ""}});
}

// A PIT/Z of PIT-36L is always part C, whatever the option of PIT-36; the PIT/B copies of the
// other return are not its own.
TEST_F(PitZTest, PitZDoPit36LZawszeCzescC) {
  z->lPit36LPitZ[1] = true;
  Zestaw(1, 1, 0, true);
  FormularzDane& fd = PitZ("PIT36L");
  fd.T(6, "900");
  fd.T(27, "1000");
  fd.T(28, "400");
  const std::array<Liczba, 5> sumy = OBLICZSUMYPITZ(*z, 1, "PIT36L");
  EXPECT_EQ(sumy, (std::array<Liczba, 5>{L("1000"), L("400"), L("600"), Liczba(), Liczba()}));
  Sprawdz(fd, {{6, "0.00"}, {29, "600.00"}, {30, "0.00"}});
  EXPECT_EQ(OBLICZSUMYPITZ(*z, 2, "PIT36L"), (std::array<Liczba, 5>{}));
}

// Position 18 is the PIT/IP's position 24 (the amount its form sends to PIT/Z), read from the
// filer's PIT/IP of the same return; without one, 18 keeps its value. Expert mode only shares
// the identification.
TEST_F(PitZTest, PozycjaZPitIPIdentyfikacjaITrybEksperta) {
  ModulFormularza ip = qv::test::WierszZastepczy("PITIP");
  ip.Inicjalizuj = [](FormularzDane& fd) {
    fd.UstalLiczbePol(44);
    for (int p = 1; p <= 44; ++p) fd.DodajPole(p, 1, p);
  };
  ip.Oblicz = [](FormularzDane&, int, int, bool) {};
  RejestrModulow::Instancja().Wyrejestruj("PITIP");
  RejestrModulow::Instancja().Zarejestruj(ip);
  z->lPit36PitIP[1] = true;
  ZestawZ(0);
  FormularzDane& fd = PitZ();
  FormularzDane& pitIP = Formularz(1, "PITIP", 1, "PIT36");
  pitIP.T(22, "111");
  pitIP.T(24, "250");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(18), "250.00");
  z->OdlaczFormularz(1, std::string("PITIP"), std::nullopt, std::string("PIT36"));
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(18), "250.00");
  RejestrModulow::Instancja().Wyrejestruj("PITIP");

  Sprawdz(fd, {{1, "5260250274"}, {2, "2025"}, {3, "Kowalski"}, {4, "Jan"}, {5, "15031980"}});
  fd.T(2, "2024");
  fd.T(3, "Nowak");
  Wpisz(fd, 4, "Janusz");
  EXPECT_EQ(z->cRok, "2024");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Imie), "Janusz");

  z->UstawTrybEksperta(true);
  fd.T(14, "100");
  fd.T(22, "7");
  Wpisz(fd, 6, "900");
  Sprawdz(fd, {{22, "7"}, {10, "0.00"}});
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zieliński";
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(3), "Zieliński");
}

}  // namespace
}  // namespace qv::test
