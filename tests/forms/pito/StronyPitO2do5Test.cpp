// The donee and child rows and pages 2 to 5 of PIT/O on the recording canvas.
#include <gtest/gtest.h>

#include "SrodowiskoPitO.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/attachments/pito/strony/StronaPitO2.h"
#include "forms/attachments/pito/strony/StronyPitO3do5.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/attachments/pito/strony/WierszePitO.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {
namespace {

// Checks the donee and child rows and pages 2 to 5 from two sides: the drawing functions run
// against a recording canvas whose text log is searched for captions and rectangles, and the page
// builders return field slots whose positions, editability and actions are read directly. The last
// test puts built pages and an active copy into the shared engine state, types into a field, calls
// the page's change handler and reads the copy back.
class StronyPitOTest : public PitOTest {
 protected:
  template <class F>
  std::string Rysunek(F rysuj) {
    // Device size equals form size with no offset, so the coordinates in the log can be compared
    // with form units directly.
    Formularz f(0, 2100, 2950, 2100, 2950);
    f.Y = 0;
    PlotnoNagrywane p("strona", {2100, 2950});
    f.oPSForm = &p;
    SRODOWISKOFORMULARZY().FormSzary = Kolor::rgb(217, 217, 217);
    rysuj(f);
    return p.tekstLogu();
  }
  static bool Jest(const std::string& log, const std::string& t) { return log.find(t) != std::string::npos; }
};

// The drawing twin and the field twin of a row end at the same y; every row numbers its
// boxes from 1.
TEST_F(StronyPitOTest, WierszeObdarowanychIDzieci) {
  Formularz s(50, 2100, 2950, 800, 1123);
  // Both twins start at the same y. The box counter starts at 57 on purpose: the donee row has 5
  // boxes and must leave it at 6, the child row has 10 and must leave it at 11, so neither carries
  // on from the value it was given.
  double yr = 2735, yp = 2735;
  int licznik = 57, pole = 17;
  std::string log = Rysunek([&](Formularz& f) {
    RYSUJPITO_OBDAROWANY(f, yr, licznik, 8);
    EXPECT_EQ(licznik, 6);
    RYSUJPITO_DZIECKO(f, yr, licznik, 1);
    EXPECT_EQ(licznik, 11);
  });
  POLAPITO_OBDAROWANY(s, yp, pole, false);
  POLAPITO_DZIECKO(s, yp, pole);
  EXPECT_EQ(yr, 2735 - 360 - 520);
  EXPECT_EQ(yp, yr);
  // Unlike the box counter, the field index runs on across rows: 17 + 5 donee fields + 10 child
  // fields = 32.
  EXPECT_EQ(pole, 32);
  EXPECT_TRUE(Jest(log, "\"D.8. Obdarowany (8)\""));
  EXPECT_TRUE(Jest(log, "\"1. Nazwa pełna\""));
  EXPECT_TRUE(Jest(log, "\"E.1. Dane identyfikacyjne dziecka (1)\""));
  EXPECT_TRUE(Jest(log, "\"10.\""));
  // The donee row: only the spouse's amount and the country code are closed without a spouse.
  for (int n = 17; n <= 21; ++n) EXPECT_EQ(s.Pole(n)->editable, n != 19 && n != 21) << n;
  EXPECT_EQ((s.Pole(20)->pos), (ParaFormy{1450, 2735 - 355}));
  // The child row is typed into but for the two reliefs (28, 29), which the set computes.
  for (int n = 22; n <= 31; ++n) EXPECT_EQ(s.Pole(n)->editable, n != 28 && n != 29) << n;
  EXPECT_EQ(s.Pole(22)->typ, TypPola::Pesel);
  EXPECT_EQ(s.Pole(30)->typ, TypPola::Ptaszek);
  // 2375 is the top of the child row, 2735 less the donee row's height of 360.
  EXPECT_EQ((s.Pole(31)->pos), (ParaFormy{1682, 2375 - 505}));
}

TEST_F(StronyPitOTest, Strona2) {
  int kreatorow = 0;
  KREATORYSEKCJI().KreatorDzieci = [&] { ++kreatorow; };
  for (bool obie : {false, true}) {
    auto s = ZrobPitO_2(std::nullopt, obie);
    // 16 fields of its own, then four donee rows of 5, the first of them starting at field 17.
    ASSERT_EQ(s->ilPole(), 36);
    for (int n : {2, 4, 8, 10, 14}) EXPECT_EQ(s->Pole(n)->editable, obie) << n;
    // Field 5 takes no typing, yet it carries an action: calling it opens the children's wizard,
    // once per pass of this loop.
    for (int n : {5, 15, 16}) EXPECT_FALSE(s->Pole(n)->editable) << n;
    for (int n : {5, 6, 7}) EXPECT_TRUE(static_cast<bool>(s->Pole(n)->bWykonaj)) << n;
    EXPECT_EQ(static_cast<bool>(s->Pole(8)->bWykonaj), obie);
    EXPECT_FALSE(static_cast<bool>(s->Pole(9)->bWykonaj));
    EXPECT_EQ((s->Pole(6)->pos), (ParaFormy{1340, 2316}));
    EXPECT_EQ((s->Pole(15)->_pos), (ParaFormy{1440, 1941}));
    EXPECT_EQ((s->Pole(17)->pos), (ParaFormy{185, 1855 - 135}));
    EXPECT_EQ(s->Pole(22)->editable, true);
    s->Pole(5)->bWykonaj(2, 0, 5);
  }
  EXPECT_EQ(kreatorow, 2);
  const std::string log = Rysunek([](Formularz& f) { RysujPitO_2(f); });
  std::size_t od = 0;
  for (int p = 44; p <= 58; ++p) {
    const std::string podpis =
        "\"" + std::to_string(p) + (p == 48 ? ". Liczba dzieci\"" : p == 54 ? ". Podaj rodzaj :\"" : ".\"");
    // Searching from the previous hit makes the order of the captions count, not just their
    // presence.
    const std::size_t i = log.find(podpis, od);
    ASSERT_NE(i, std::string::npos) << p;
    od = i;
  }
  for (const char* t : {"wypelnij 165,415 1930,2735", "wypelnij 1070,2300 1250,2405", "wypelnij 580,2090 1430,2220",
                        "wypelnij 1430,1935 1680,2090", "\"D.4. Obdarowany (4)\"", "ramka 165,200 565,240"})
    EXPECT_TRUE(Jest(log, t)) << t;
}

TEST_F(StronyPitOTest, Strony3do5) {
  int kreatorow = 0;
  KREATORYSEKCJI().KreatorDzieci = [&] { ++kreatorow; };
  auto s3 = ZrobPitO_3(std::nullopt, true);
  auto s4 = ZrobPitO_4(std::nullopt);
  auto s5 = ZrobPitO_5(std::nullopt);
  // Four donee rows of 5 and one child row of 10, which is why the actions begin at field 21.
  ASSERT_EQ(s3->ilPole(), 30);
  ASSERT_EQ(s4->ilPole(), 40);
  ASSERT_EQ(s5->ilPole(), 30);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(static_cast<bool>(s3->Pole(n)->bWykonaj), n >= 21) << n;
  for (int n = 1; n <= 40; ++n) ASSERT_TRUE(static_cast<bool>(s4->Pole(n)->bWykonaj)) << n;
  for (int n = 1; n <= 30; ++n) ASSERT_TRUE(static_cast<bool>(s5->Pole(n)->bWykonaj)) << n;
  s5->Pole(30)->bWykonaj(5, 0, 30);
  EXPECT_EQ(kreatorow, 1);
  EXPECT_EQ((s3->Pole(21)->pos), (ParaFormy{285, 1095 - 135}));
  // Field 31 opens the fourth child row, whose top is 2735 - 3 * 520 = 1175.
  EXPECT_EQ((s4->Pole(31)->pos), (ParaFormy{285, 1175 - 135}));

  const std::string l3 = Rysunek([](Formularz& f) { RysujPitO_3(f); });
  EXPECT_TRUE(Jest(l3, "wypelnij 165,575 1930,2735"));
  EXPECT_TRUE(Jest(l3, "linia 165,1095 1930,1095"));
  EXPECT_TRUE(Jest(l3, "\"D.5. Obdarowany (5)\""));
  const std::string l4 = Rysunek([](Formularz& f) { RysujPitO_4(f); });
  EXPECT_TRUE(Jest(l4, "wypelnij 165,655 1930,2735"));
  EXPECT_TRUE(Jest(l4, "\"E.5. Dane identyfikacyjne dziecka (5)\""));
  EXPECT_TRUE(Jest(l4, "ramka 165,200 565,240"));  // even page: the number box on the left
  const std::string l5 = Rysunek([](Formularz& f) { RysujPitO_5(f); });
  EXPECT_TRUE(Jest(l5, "wypelnij 165,1175 1930,2735"));
  EXPECT_TRUE(Jest(l5, "\"Objaśnienia\""));
  EXPECT_TRUE(Jest(l5, "\"E.8. Dane identyfikacyjne dziecka (8)\""));
  // On an odd page the same box, 400 wide, stands on the right.
  EXPECT_TRUE(Jest(l5, "ramka 1530,200 1930,240"));
}

// A handler redraws its own page and passes the page number it was given to the data.
TEST_F(StronyPitOTest, ZmianaNaStronach2do5) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("100000.00");
  FormularzDane& k = PitO();
  STRONY().UstawFilosc(5);
  // The handlers get only a page and a field number, so the pages and the active copy must be in
  // place before they are called.
  STRONY().UstawStrone(2, ZrobPitO_2(std::nullopt, false));
  STRONY().UstawStrone(3, ZrobPitO_3(std::nullopt, false));
  STAN().UstawAktywnyFormularzDane(&k);
  STRONY().F(2)->Pole(9)->tresc = "2000.00";
  ZmianaPitO_2(2, 9);
  EXPECT_EQ(k.Pole(52), "2000.00");
  // The position keeps the typed 2000.00 as text, while W gives the amount that counts after the
  // limit.
  EXPECT_EQ(k.W(52), L("1360"));
  EXPECT_EQ(STRONY().F(2)->Pole(15)->tresc, k.Pole(57));
  STRONY().F(3)->Pole(1)->tresc = "Fundacja";
  // Field 1 exists on page 2 as well, so only the right page number brings the text to position
  // 63.
  ZmianaPitO_3(3, 1);
  EXPECT_EQ(k.Pole(63), "Fundacja");
}

}  // namespace
}  // namespace qv::test
