// Part C and the child rows: children spread over the copies, the child relief shared by the
// columns, every deduction from tax limited by the main return's tax, and the totals the main
// return reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SrodowiskoPitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/WierszDziecka.h"

namespace qv::test {
namespace {

using CzescCPitOTest = PitOTest;

TEST_F(CzescCPitOTest, DzieciRozlozoneNaKopie) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  DochodPit37("100000.00");
  Dzieci(11);
  FormularzDane& k2 = PitO(2);
  for (int w = 70; w <= 77; ++w) k2.TSub(w, 2, "stare");
  PitO().Oblicz();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PitO().Pole(70 + i, 2), "Dziecko" + std::to_string(i + 1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(k2.Pole(70 + i, 2), "Dziecko" + std::to_string(i + 9));
  for (int w = 73; w <= 77; ++w) EXPECT_EQ(k2.Pole(w, 2), "") << w;
  EXPECT_EQ(PitO().Pole(48), "11");
  EXPECT_EQ(PitO().Pole(70, 5), "12");
}

// A copy beyond the set's children holds no child rows once the set is computed, whatever it
// held before (fewer children than when the rows were written, a set from elsewhere).
TEST_F(CzescCPitOTest, KopiaPozaDziecmiNieMaWierszyDzieci) {
  Zloz("PIT37", 1, 3);
  Zbuduj(1);
  DochodPit37("100000.00");
  Dzieci(9);
  for (int nr : {2, 3})
    for (int w = 70; w <= 77; ++w) PitO(nr).TSub(w, 2, "stare");
  z->ObliczWszystko();
  EXPECT_EQ(PitO(2).Pole(70, 2), "Dziecko9");
  for (int w = 71; w <= 77; ++w) EXPECT_EQ(PitO(2).Pole(w, 2), "") << w;
  for (int w = 70; w <= 77; ++w) EXPECT_EQ(PitO(3).Pole(w, 2), "") << w;
  EXPECT_EQ(PitO().Pole(48), " 9");
}

// No child is left out: a copy is added for the children that do not fit.
TEST_F(CzescCPitOTest, DzieciPonadWierszeDostajaNowaKopie) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("100000.00");
  Dzieci(9);
  PitO().Oblicz();
  ASSERT_EQ(z->nPit37PitO[1], 2);
  EXPECT_EQ(PitO(2).Pole(70, 2), "Dziecko9");
  EXPECT_EQ(PitO(2).Pole(71, 2), "");
}

// What is typed into a child row goes into the set's children, which the rows are filled from,
// and stays there when the copy is computed again: who the child is, each column's months (a
// new number ticks the last months of the year, and at most 12), a row of the second copy, and
// a row past the last child, which adds the child in the first free row. A joint return's
// spouse column is typed into; one person's is not.
TEST_F(CzescCPitOTest, WpisWWierszuDzieckaDoZestawienia) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  DochodPit37("100000.00");
  Dzieci(9);
  PitO().Oblicz();
  const Liczba ulgaPrzed = PitO().WSub(74, 7);
  ASSERT_FALSE(ulgaPrzed.zero());
  struct Wpis {
    int kopia, pozycja, sub;
    const char* tekst;
    std::size_t dziecko;
    std::function<std::string(const WierszDziecka&)> wZestawie;
    const char* wWierszu;  // what the row shows once computed
  };
  const auto miesiace = [](int osoba) {
    return [osoba](const WierszDziecka& d) {
      std::string m;
      for (bool b : d.miesiace[osoba]) m += b ? '1' : '0';
      return m;
    };
  };
  const std::vector<Wpis> wpisy{
      {1, 70, 1, "18240612345", 0, [](const WierszDziecka& d) { return d.pesel; }, "18240612345"},
      {1, 71, 2, " Ola ", 1, [](const WierszDziecka& d) { return d.imie; }, "Ola"},
      {1, 72, 3, "Kowalska", 2, [](const WierszDziecka& d) { return d.nazwisko; }, "Kowalska"},
      {1, 73, 4, "01062018", 3, [](const WierszDziecka& d) { return d.dataUrodzenia; }, "01062018"},
      {1, 74, 5, "7", 4, miesiace(1), " 7"},
      {1, 74, 6, "3", 4, miesiace(2), " 3"},
      {1, 75, 5, "13", 5, miesiace(1), "12"},
      {2, 70, 2, "Ewa", 8, [](const WierszDziecka& d) { return d.imie; }, "Ewa"},
  };
  const std::vector<std::string> wZestawie{"18240612345", "Ola", "Kowalska", "01062018", "000001111111",
                                           "000000000111", "111111111111", "Ewa"};
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    const Wpis& w = wpisy[i];
    SCOPED_TRACE(w.tekst);
    Wpisz(PitO(w.kopia), w.pozycja, w.tekst, w.sub);
    ASSERT_EQ(z->aDzieci.size(), 9u);
    EXPECT_EQ(w.wZestawie(z->aDzieci[w.dziecko]), wZestawie[i]);
    z->ObliczWszystko();
    EXPECT_EQ(PitO(w.kopia).Pole(w.pozycja, w.sub), w.wWierszu);
  }
  // The relief follows the months: 7 of 12.
  const Liczba ulgaPo = PitO().WSub(74, 7);
  EXPECT_GT(ulgaPrzed, ulgaPo);
  EXPECT_FALSE(ulgaPo.zero());
  // Row 4 of copy 2 is past the last child: the child typed there is the tenth, in row 2.
  Wpisz(PitO(2), 73, "Nowe", 2);
  ASSERT_EQ(z->aDzieci.size(), 10u);
  EXPECT_EQ(z->aDzieci[9].imie, "Nowe");
  EXPECT_EQ(PitO(2).Pole(71, 2), "Nowe");
  EXPECT_EQ(PitO(2).Pole(73, 2), "");
  EXPECT_EQ(PitO().Pole(48), "10");
  // Nothing typed into an empty row adds nobody.
  Wpisz(PitO(2), 74, "", 2);
  EXPECT_EQ(z->aDzieci.size(), 10u);

  for (int sklada : {2, 1}) {
    SCOPED_TRACE(sklada);
    z->UstawSklada(sklada);
    FormularzDane& k = PitO();
    ZbudujStrony(k);
    k.Oblicz();
    DoFormularza(k);
    for (int s : {6, 10}) EXPECT_EQ(PoleStrony(k, 70, s)->editable, sklada == 2) << s;
  }
}

TEST_F(CzescCPitOTest, MiesiaceINiepelnosprawnosc) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("100000.00");
  Dzieci(1);
  auto& miesiace = z->aDzieci[0].miesiace[1];
  miesiace[0] = miesiace[1] = false;  // March to December
  z->aDzieci[0].orzeczenie = true;
  FormularzDane& k = PitO();
  k.Oblicz();
  EXPECT_EQ(k.Pole(70, 5), "10");
  EXPECT_EQ(k.Pole(48), " 1");
  EXPECT_EQ(k.Pole(49), "1");
  Dzieci(2);
  z->aDzieci[0].orzeczenie = true;
  k.Oblicz();
  EXPECT_EQ(k.Pole(48), " 2");
  EXPECT_EQ(k.Pole(49), "");
}

// The set's relief of each child adds up into positions 50 and 51 whatever was typed there.
TEST_F(CzescCPitOTest, UlgaNaDzieciZZestawienia) {
  Zloz("PIT37");
  Zbuduj(2);
  DochodPit37("100000.00", 1);
  DochodPit37("100000.00", 2);
  Dzieci(2);
  FormularzDane& k = PitO();
  k.T(50, "5.00");
  k.Oblicz();
  Liczba u1, u2;
  for (const WierszDziecka& d : z->aDzieci) {
    u1 += d.odliczone[1];
    u2 += d.odliczone[2];
  }
  ASSERT_FALSE((u1 + u2).zero());
  EXPECT_EQ(k.WNOgr(50), u1);
  EXPECT_EQ(k.WNOgr(51), u2);
  EXPECT_EQ(k.WSub(50, 2), u1);
  EXPECT_EQ(k.W(57), k.W(50));
  EXPECT_EQ(k.W(58), k.W(51));
  // An amount held in sub-value 3 takes the place of the proposal; the column just edited
  // may take the couple's whole relief and the other keeps what is left.
  k.TSub(51, 3, "999999.00");
  k.Oblicz(51, 1);
  EXPECT_EQ(k.Pole(51), "999999.00");
  EXPECT_EQ(k.W(51), u1 + u2);
  EXPECT_TRUE(k.W(50).zero());
}

// Tax left after rows 1 and 2: 1000.00. The abolition relief takes it all; the rows after it,
// and the child relief last of all, get nothing.
TEST_F(CzescCPitOTest, PodatekZuzywanyWKolejnosci) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("100000.00");
  Dzieci(1);
  FormularzDane& k = PitO();
  k.Oblicz();
  const Liczba podatek = pito::LIMITZPODATKUPITO(z.get(), 1, "PIT37");
  ASSERT_GT(podatek, L("2000"));
  Wpisz(k, 44, (podatek - L("1000")).tekst(2));
  Wpisz(k, 52, "1360.00");
  Wpisz(k, 55, "50.00");
  EXPECT_EQ(k.W(52), L("1000"));
  EXPECT_TRUE(k.W(55).zero());
  EXPECT_TRUE(k.W(50).zero());
  EXPECT_EQ(k.W(57), podatek);
  Wpisz(k, 52, "2000.00");
  EXPECT_EQ(k.Wpis(52)->cOgraniczenie, "1000.00");
  Wpisz(k, 44, (podatek - L("5000")).tekst(2));
  EXPECT_EQ(k.W(52), L("1360"));  // the abolition cap
  EXPECT_EQ(k.W(55), L("50"));
}

TEST_F(CzescCPitOTest, Pit28BezKwotNaDzieci) {
  Zloz("PIT28");
  Zbuduj(1);
  Glowny("PIT28").P(228, L("5000"));
  Dzieci(1);
  FormularzDane& k = PitO(1, "PIT28");
  k.T(50, "300.00");
  k.Oblicz();
  EXPECT_EQ(k.Pole(70, 5), "");
  EXPECT_EQ(k.Pole(70, 7), "0.00");
  EXPECT_EQ(k.Pole(70, 9), "1");
  EXPECT_EQ(k.Pole(48), "");
  EXPECT_EQ(k.Pole(49), "");
  EXPECT_TRUE(k.W(50).zero());
  k.TSub(50, 3, "300.00");
  k.Oblicz();
  EXPECT_EQ(k.Pole(50), "300.00");
}

// Spouses filing separately: the couple's limit is held against the incomes of both their
// returns, and the notice names the two together, on either spouse's PIT/O; within the limit
// nothing is said.
TEST_F(CzescCPitOTest, KomunikatOJednymDzieckuDlaMalzonkowOsobno) {
  const std::string tekst =
      "Wasz łączny dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 120 000,00 zł i przekracza "
      "112 000 zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł." +
      std::string(kWylacz);
  for (const char* malzonek : {"70000.00", "62000.00"}) {
    SCOPED_TRACE(malzonek);
    NoweZestawienie();
    Zloz("PIT37");
    Zloz("PIT37", 2);
    Zbuduj(3);
    DochodPit37("50000.00");
    DochodPit37(malzonek, 1, 2);
    Dzieci(1);
    z->ObliczWszystko();
    const bool ponad = std::string(malzonek) == "70000.00";
    for (int kto = 1; kto <= 2; ++kto) {
      Wpisz(PitO(1, "PIT37", kto), 50, "100.00");
      EXPECT_EQ(OstatniKomunikat(), ponad ? tekst : "") << kto;
    }
    EXPECT_EQ(LiczbaKomunikatow(), ponad ? 2 : 0);
  }
}

// A relief for one child typed on the PIT/O where the set's income is above its limit: the
// notice names the income and the limit. Within the limit nothing is said.
TEST_F(CzescCPitOTest, KomunikatODochodziePonadLimitJednegoDziecka) {
  const struct {
    int sklada;
    const char* podatnik;
    const char* malzonek;
    const char* tekst;
  } przypadki[] = {
      {1, "56000.00", "", ""},
      {1, "168773.50", "",
       "Twój dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 168 773,50 zł i przekracza 56 000 zł, "
       "więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł."},
      {2, "100000.00", "12000.00", ""},
      {2, "100000.00", "12001.00",
       "Wasz łączny dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 112 001,00 zł i przekracza "
       "112 000 zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.podatnik) + " " + p.malzonek);
    NoweZestawienie();
    Zloz("PIT37");
    Zbuduj(p.sklada);
    DochodPit37(p.podatnik);
    if (*p.malzonek) DochodPit37(p.malzonek, 2);
    Dzieci(1);
    z->ObliczWszystko();
    Wpisz(PitO(), 50, "100.00");
    EXPECT_EQ(OstatniKomunikat(), *p.tekst ? std::string(p.tekst) + std::string(kWylacz) : std::string());
  }
}

// PIT-37 takes the PIT/O totals; a second whole recompute changes nothing, and neither does
// which of the two forms is on screen.
TEST_F(CzescCPitOTest, WzajemneObliczanieZPit37) {
  auto przebieg = [&](bool pitONaEkranie) {
    NoweZestawienie();
    Zloz("PIT37");
    Zbuduj(2);
    Glowny().T(52, "120000.00");
    Glowny().T(89, "30000.00");
    Dzieci(2);
    FormularzDane& k = PitO();
    k.T(11, "9000.00");
    k.T(12, "500.00");
    k.T(44, "300.00");
    k.T(52, "1360.00");
    if (pitONaEkranie) STAN().UstawAktywnyFormularzDane(&k);
    z->ObliczWszystko();
    std::vector<std::string> wynik;
    for (int p : {128, 129, 137, 138, 134, 136}) wynik.push_back(Glowny().Pole(p));
    for (int p : {42, 43, 50, 51, 57, 58}) wynik.push_back(k.Pole(p));
    EXPECT_EQ(Glowny().W(128), k.W(42));
    EXPECT_EQ(Glowny().W(129), k.W(43));
    EXPECT_EQ(Glowny().W(137), k.W(57));
    EXPECT_EQ(Glowny().W(138), k.W(58));
    z->ObliczWszystko();
    std::vector<std::string> drugi;
    for (int p : {128, 129, 137, 138, 134, 136}) drugi.push_back(Glowny().Pole(p));
    for (int p : {42, 43, 50, 51, 57, 58}) drugi.push_back(k.Pole(p));
    EXPECT_EQ(wynik, drugi);
    EXPECT_EQ(LiczbaKomunikatow(), 0);
    return wynik;
  };
  const auto bezEkranu = przebieg(false);
  EXPECT_EQ(bezEkranu[0], "7200.00");  // 6 % of 120 000
  EXPECT_EQ(przebieg(true), bezEkranu);
}

}  // namespace
}  // namespace qv::test
