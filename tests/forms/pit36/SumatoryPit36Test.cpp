// The PIT-36 detail sheets on screen: which sheet a field opens and how it is laid out, the
// line arithmetic while the user types, the credit for tax paid abroad, and closing a sheet
// into the form data.
#include <gtest/gtest.h>

#include "SrodowiskoPit36.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/SumatoryPit36.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::L;
using qv::test::Pit36Test;

namespace {

class SumatoryPit36Test : public Pit36Test {
 protected:
  // The ten pages as plain pages of amount fields, one under the other, in STRONY(), with the
  // PIT-36 of the taxpayer on screen.
  void Strony() {
    STRONY().UstawFilosc(kStronPit36);
    for (int s = 1; s <= kStronPit36; ++s) {
      const int pol = kPolNaStroniePit36[static_cast<std::size_t>(s - 1)];
      auto f = std::make_shared<Formularz>(pol, 2100, 2950, 800, 1123);
      for (int n = 1; n <= pol; ++n)
        f->UstawPole(n, std::make_unique<CPole>(ParaFormy{100, 2900.0 - 20 * n}, ParaFormy{200, 18},
                                                ParaFormy{95, 2900.0 - 20 * n}, ParaFormy{210, 20}, "",
                                                TypPola::Kwota, Liczba(-1)));
      f->nr = s;
      STRONY().UstawStrone(s, f);
    }
    STAN().UstawAktywnyFormularzDane(&Pit36());
    STAN().UstawJestFormularz(true);
  }
  static void Wpisz(Sumator& s, int pole, const char* tekst) {
    s.Pole(pole)->tresc = tekst;
    ZmianaSumatoraPit36(s, pole);
  }
};

TEST_F(SumatoryPit36Test, ArkuszWierszaDochodow) {
  Zestaw(1);
  Strony();
  // Field 7 of page 3 is position 83, the costs of row 1's sub-line: sheet 11, column 2.
  auto s = ZrobSumatorPit36(11, 3, 7);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ilSum, 2);
  EXPECT_EQ(s->ilM, 10);
  EXPECT_EQ(s->aktPole, 2);
  EXPECT_EQ(UKLADSUMATORA().sumatornazwy[1], "Koszt");
  EXPECT_EQ(UKLADSUMATORA().sumatornazwywierszy[9], "Źródło 10");
  // Row 1's sheet: income and loss computed per line, read-only.
  s = ZrobSumatorPit36(10, 3, 5);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->aktPole, 5);
  EXPECT_FALSE(s->Pole(3)->editable);
  EXPECT_TRUE(s->Pole(5)->editable);
  Wpisz(*s, 11, "1000");
  Wpisz(*s, 12, "1500");
  EXPECT_EQ(s->Pole(13)->tresc, "0.00");
  EXPECT_EQ(s->Pole(14)->tresc, "500.00");
  Wpisz(*s, 1, "2000");
  EXPECT_EQ(s->Pole(3)->tresc, "2000.00");
  // The driver keeps the open sheet in STRONY() while it is closed.
  STRONY().UstawFSum(s);
  ZakonczSumatorPit36(Pit36(), *s);
  STRONY().UstawFSum(nullptr);
  EXPECT_EQ(W(77), 3000_d);
  EXPECT_EQ(W(78), 1500_d);
  EXPECT_EQ(W(79), 1500_d);
  EXPECT_EQ(Pole(77, 2), "2000");  // line k in sub-field k + 1
  EXPECT_EQ(Pole(77, 4), "1000");
  // The advance cell of the business row: one column headed "Podatek", placed right.
  s = ZrobSumatorPit36(13, 3, 15);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ilSum, 1);
  EXPECT_EQ(UKLADSUMATORA().sumatornazwy[0], "Podatek");
  EXPECT_EQ(ZrobSumatorPit36(4, 3, 1), nullptr);
}

// With the extra sheets off the contributions sheet shows three lines; closing it keeps what
// lines 4 to 10 hold.
TEST_F(SumatoryPit36Test, ArkuszSkladekZachowujeLinieKtorychNiePokazuje) {
  Zestaw(2);
  Strony();
  FormularzDane& fd = Pit36();
  fd.TSub(208, 6, "40");
  fd.TSub(209, 9, "70");
  auto s = ZrobSumatorPit36(3, 4, 54);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ilSum, 2);
  EXPECT_EQ(s->ilM, 3);
  EXPECT_EQ(UKLADSUMATORA().sumatornazwywierszy[2], "ZQ");
  s->Pole(1)->tresc = "100";
  s->Pole(4)->tresc = "20";
  ZakonczSumatorPit36(fd, *s);
  EXPECT_EQ(fd.Pole(208, 2), "100");
  EXPECT_EQ(fd.Pole(209, 3), "20");
  EXPECT_EQ(fd.Pole(208, 6), "40");
  EXPECT_EQ(fd.Pole(209, 9), "70");
  EXPECT_EQ(fd.Pole(208), "140.00");
  EXPECT_EQ(fd.Pole(209), "90.00");
}

// The credit for tax paid abroad: tax 15 000, the person's income 80 000 of 100 000 in all,
// foreign income 20 000: the limit is 3 000 and a tax of 4 000 paid abroad is credited up to it.
TEST_F(SumatoryPit36Test, ArkuszOdliczeniaPodatkuZaplaconegoZaGranica) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.T(124, "80000");
  fd.T(186, "20000");
  z->ObliczWszystko(1);
  fd.T(6, "1");
  fd.T(292, "133125");
  fd.T(295, "133125");
  Strony();
  auto s = ZrobSumatorPit36(1, 6, 30);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ilSum, 1);
  EXPECT_EQ(s->Pole(2)->tresc, "100000.00");
  Wpisz(*s, 1, "20000");
  Wpisz(*s, 3, "4000");
  EXPECT_EQ(s->Pole(4)->tresc, "3000.00");
  EXPECT_EQ(s->Pole(5)->trescwidoczna(), "3000.00");
  // Foreign income above the person's income is held to it.
  Wpisz(*s, 1, "90000");
  EXPECT_EQ(s->Pole(1)->trescwidoczna(), "80000.00");
  Wpisz(*s, 1, "20000");
  ZakonczSumatorPit36(fd, *s);
  EXPECT_EQ(fd.Pole(299, 2), "20000");
  EXPECT_EQ(fd.Pole(299, 3), "4000");
  EXPECT_EQ(fd.Pole(299, 4), "3000.00");
}

TEST_F(SumatoryPit36Test, ArkuszeTekstuIDoliczen) {
  Zestaw(2);
  Strony();
  FormularzDane& fd = Pit36();
  auto t = ZrobSumatorPit36(7, 4, 51);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ilPole(), 2);
  t->Pole(1)->tresc = "działalność 2023";
  t->Pole(2)->tresc = "najem 2022";
  ZakonczSumatorPit36(fd, *t);
  EXPECT_EQ(fd.Pole(205, 4), "działalność 2023, najem 2022");
  auto d = ZrobSumatorPit36(8, 8, 6);
  ASSERT_TRUE(d);
  d->Pole(1)->tresc = "150";
  ZakonczSumatorPit36(fd, *d);
  EXPECT_EQ(fd.W(419), 150_d);
}

}  // namespace
