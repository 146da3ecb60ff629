// The PIT-37 detail sheets: layout, cells, the line arithmetic, closing a sheet, and the
// lines following the extra-summing-sheets option.
#include <gtest/gtest.h>

#include "SrodowiskoPit37.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/strony/SumatoryPit37.h"
#include "forms/pit37/strony/UruchomPit37.h"

namespace qv::test {
namespace {

class SumatoryPit37Test : public Pit37Test {
 protected:
  // The sheet of `typ` opened over the form, its cells filled from the data, in STRONY().FSum().
  StronaPol& Otworz(int typ, int nrPola) {
    auto u = ZrobUkladSumatoraPit37(Pit37(), typ, nrPola, 1500);
    EXPECT_TRUE(u.has_value());
    auto arkusz = std::make_shared<StronaPol>(u->linii * u->sumator.kolumn);
    WypelnijSumatorPit37(*arkusz, *u, Pit37());
    STRONY().UstawFSum(arkusz);
    return *arkusz;
  }
};

TEST_F(SumatoryPit37Test, Uklad) {
  Zestaw(2);
  auto u = ZrobUkladSumatoraPit37(Pit37(), 10, 20, 300);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->sumator.pierwsza, 52);
  EXPECT_EQ(u->sumator.kolumn, 5);
  EXPECT_EQ(u->linii, 3);
  EXPECT_EQ(u->lewa, 280);
  EXPECT_EQ(u->dolna, 175);
  EXPECT_EQ(u->szerokosc, 1650);
  EXPECT_EQ(u->wysokosc, 240);
  EXPECT_EQ(u->aktywna, 2);  // the column of 53
  EXPECT_EQ(u->nazwyKolumn, (std::vector<std::string>{"Przychód", "Koszt", "Dochód", "Strata", "Podatek"}));
  EXPECT_EQ(u->nazwyWierszy[0], "Źródło 1");
  EXPECT_EQ(u->nazwyWierszy[2], "Źródło 3");
  EXPECT_EQ(u->nazwyWierszy[3], "");
  // A field at the bottom of the page: the sheet does not go below 50.
  EXPECT_EQ(ZrobUkladSumatoraPit37(Pit37(), 22, 34, 100)->dolna, 50);
  EXPECT_EQ(ZrobUkladSumatoraPit37(Pit37(), 22, 34, 100)->sumator.pierwsza, 96);
  EXPECT_EQ(ZrobUkladSumatoraPit37(Pit37(), 25, 23, 100)->sumator.kolumn, 2);

  auto s = ZrobUkladSumatoraPit37(Pit37(), 1, 39, 100);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sumator.pierwsza, 126);
  EXPECT_EQ(s->lewa, 1030);
  EXPECT_EQ(s->dolna, -25);
  EXPECT_EQ(s->aktywna, 2);
  EXPECT_EQ(s->nazwyKolumn, (std::vector<std::string>{"Podatnik", "Małzonek"}));
  EXPECT_EQ(s->nazwyWierszy[0], "Wprowadzone");
  EXPECT_EQ(s->nazwyWierszy[1], "PIT-11");
  EXPECT_EQ(s->nazwyWierszy[2], "Źródło 3");

  z->lDodatkoweSumatory = true;
  s = ZrobUkladSumatoraPit37(Pit37(), 1, 38, 2000);
  EXPECT_EQ(s->linii, 10);
  EXPECT_EQ(s->nazwyWierszy[0], "Źródło 1");
  EXPECT_EQ(s->nazwyWierszy[9], "Źródło 10");
  for (int typ : {0, 2, 3, 17, 19, 27, 30, 96}) EXPECT_FALSE(ZrobUkladSumatoraPit37(Pit37(), typ, 1, 100)) << typ;

  NoweZestawienie();
  Zestaw(1);
  EXPECT_EQ(ZrobUkladSumatoraPit37(Pit37(), 1, 38, 100)->nazwyKolumn, std::vector<std::string>{"Podatnik"});
}

TEST_F(SumatoryPit37Test, KomorkiILinie) {
  Zestaw(1);
  Pit37().PSub(52, 3, L("1200"));
  StronaPol& a = Otworz(10, 19);
  ASSERT_EQ(a.ilPole(), 15);
  EXPECT_EQ(a.Pole(6)->tresc, "1200.00");  // line 2, column 1
  EXPECT_EQ(a.Pole(1)->pos, (ParaFormy{420, 125}));
  EXPECT_EQ(a.Pole(1)->_pos, (ParaFormy{410, 125}));
  EXPECT_EQ(a.Pole(15)->pos, (ParaFormy{1420, 5}));
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(a.Pole(j)->editable, j != 3 && j != 4) << j;

  // Income is revenue less costs, loss costs less revenue, each at least 0.
  a.Pole(1)->tresc = "1000.00";
  a.Pole(2)->tresc = "1200.00";
  a.Pole(7)->tresc = "1000.00";
  ZmianaSumatorPit37(a, *RozpoznajSumatorPit37(10, false), 3, 2);
  EXPECT_EQ(a.Pole(3)->tresc, "0.00");
  EXPECT_EQ(a.Pole(4)->tresc, "200.00");
  EXPECT_EQ(a.Pole(8)->tresc, "200.00");
  EXPECT_EQ(a.Pole(9)->tresc, "0.00");
  EXPECT_TRUE(a.przerysuj);

  StronaPol& b = Otworz(12, 21);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(b.Pole(j)->editable, j != 2) << j;
  b.Pole(1)->tresc = "-5.00";
  b.Pole(4)->tresc = "7.5";
  ZmianaSumatorPit37(b, *RozpoznajSumatorPit37(12, false), 3, 4);
  EXPECT_EQ(b.Pole(2)->tresc, "0.00");
  EXPECT_EQ(b.Pole(5)->tresc, "7.50");
}

TEST_F(SumatoryPit37Test, ZamkniecieBierzeLinie) {
  Zestaw(1);
  ZbudujStrony();
  // A 3-line sheet: lines 4 to 10 of its positions are emptied on closing.
  Pit37().PSub(52, 6, L("999"));
  StronaPol& a = Otworz(10, 19);
  a.Pole(1)->tresc = "1000.00";
  a.Pole(6)->tresc = "2500.00";
  a.Pole(7)->tresc = "300.00";
  a.Pole(10)->tresc = "40.00";
  EXPECT_EQ(ZakonczSumatorPit37(Pit37(), 10, 19), 19);
  EXPECT_EQ(Pole(52, 6), "");
  EXPECT_EQ(W(52), L("3500"));
  EXPECT_EQ(W(53), L("300"));
  EXPECT_EQ(W(56), L("40"));
  EXPECT_EQ(W(54), L("3200"));  // recomputed from the positions
  EXPECT_EQ(W(87), L("3200"));
  EXPECT_EQ(STRONY().F(2)->Pole(19)->tresc, "3500.00");
  EXPECT_TRUE(STRONY().F(2)->przerysuj);
}

// Row 6 shows 76 to 80; its lines go back to the same positions and lines on closing, and
// the lines of 81 to 84 are left alone.
TEST_F(SumatoryPit37Test, Wiersz6ZostajeNaMiejscu) {
  Zestaw(1);
  ZbudujStrony();
  Pit37().PSub(81, 2, L("5"));
  StronaPol& a = Otworz(16, 49);
  a.Pole(5)->tresc = "80.00";
  a.Pole(6)->tresc = "600.00";
  a.Pole(12)->tresc = "70.00";
  ZakonczSumatorPit37(Pit37(), 16, 49);
  EXPECT_EQ(Pole(80, 2), "80.00");
  EXPECT_EQ(Pole(76, 3), "600.00");
  EXPECT_EQ(Pole(77, 4), "70.00");
  EXPECT_EQ(W(76), L("600"));
  EXPECT_EQ(W(77), L("70"));
  EXPECT_EQ(W(80), L("80"));
  EXPECT_EQ(Pole(81, 2), "5.00");
  // Opened again, the sheet shows the same lines in the same cells.
  StronaPol& b = Otworz(16, 49);
  EXPECT_EQ(b.Pole(5)->tresc, "80.00");
  EXPECT_EQ(b.Pole(6)->tresc, "600.00");
  EXPECT_EQ(b.Pole(12)->tresc, "70.00");
}

TEST_F(SumatoryPit37Test, SkladkiObuMalzonkow) {
  Zestaw(2);
  ZbudujStrony();
  Pit37().PSub(126, 12, L("10"));
  StronaPol& a = Otworz(1, 38);
  ASSERT_EQ(a.ilPole(), 6);
  a.Pole(1)->tresc = "500.00";
  a.Pole(4)->tresc = "70.00";
  ZakonczSumatorPit37(Pit37(), 1, 38);
  EXPECT_EQ(Pole(126), "510.00");  // the hidden values count in the total
  EXPECT_EQ(Pole(127), "70.00");
}

TEST_F(SumatoryPit37Test, WlaczenieIWylaczenieDodatkowych) {
  Zestaw(1);
  // Nothing is on screen: the lines still follow for these data.
  Pit37().P(126, L("500"));
  Pit37().PSub(52, 2, L("300"));
  Pit37().PSub(52, 3, L("200"));
  Pit37().P(52, L("500"));
  Pit37().P(59, L("700"));
  z->lDodatkoweSumatory = true;
  ZmienionoDodatkoweSumatoryPit37(Pit37(), true);
  EXPECT_EQ(Pole(126, 2), "500.00");
  for (int s = 3; s <= 13; ++s) EXPECT_EQ(Pole(126, s), "0.00") << s;
  EXPECT_EQ(W(126), L("500"));
  EXPECT_EQ(Pole(52, 2), "300.00");  // lines that already add up stay
  EXPECT_EQ(Pole(52, 3), "200.00");
  EXPECT_EQ(Pole(59, 2), "700.00");
  EXPECT_EQ(W(60), L("700"));

  Pit37().PSub(59, 9, L("50"));
  z->lDodatkoweSumatory = false;
  ZmienionoDodatkoweSumatoryPit37(Pit37(), false);
  EXPECT_EQ(W(59), L("750"));  // lines that a 3-line sheet no longer shows count too
}

// With the extra sheets on, an amount typed into an income position of section E stays
// when the form is opened again.
TEST_F(SumatoryPit37Test, WpisaneKwotyZostajaPrzyOtwarciu) {
  Zestaw(1);
  z->lDodatkoweSumatory = true;
  Pit37().PSub(52, 2, L("400"));
  Wpisz(52, "1000.00");
  EXPECT_EQ(Pole(52, 2), "1000.00");
  EXPECT_EQ(Pole(52, 3), "0.00");
  Wpisz(54, "1.00");  // a computed column keeps no lines of its own
  EXPECT_EQ(Pole(54, 2), "");
  Pit37().T(59, "700.00");    // no lines at all
  Pit37().PSub(62, 2, L("300"));  // lines the position does not show yet
  ZbudujStrony();
  UzupelnijPit37();
  EXPECT_EQ(W(52), L("1000"));
  EXPECT_EQ(W(59), L("700"));
  EXPECT_EQ(W(62), L("300"));
  EXPECT_EQ(W(87), L("2000"));
}

}  // namespace
}  // namespace qv::test
