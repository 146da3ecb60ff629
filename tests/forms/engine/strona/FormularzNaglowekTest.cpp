#include "forms/engine/strona/FormularzNaglowek.h"

#include "Pomocnicze.h"

namespace qv::test {
namespace {

class FormularzNaglowekTest : public StronaTest {
 protected:
  void SetUp() override {
    StronaTest::SetUp();
    f = StronaWJednostkachFormy();  // the log reads in form units
    f->oPSForm = &ps;
  }
  std::vector<std::string> Rysunki() const {
    std::vector<std::string> w;
    for (const auto& l : ps.log())
      if (l.rfind("kolory", 0) != 0 && l.rfind("czcionka", 0) != 0) w.push_back(l);
    return w;
  }
  std::unique_ptr<Formularz> f;
  PlotnoNagrywane ps{"ps", {2100, 2950}};
};

TEST_F(FormularzNaglowekTest, NumerStronyNaNieparzystychPoPrawej) {
  // Size 50: every character 16.67 wide in the recorder, baseline 10 above the box; size 30: 10 and 6.
  NUMERSTRONY(*f, " PIT-37 ", 31, 1, 5);
  EXPECT_EQ(Rysunki(), (std::vector<std::string>{
                           "ramka 1530,200 1930,240",
                           "tekst 1630,205 \"PIT-37\"",  // ends at x + 200
                           "tekst 1730,206 \"(31)\"",
                           "linia 1820,200 1820,240",
                           "tekst 1863.33,205 \"1\"",  // ends at x + 350
                           "tekst 1880,206 \"/5\"",
                       }));
  ps.wyczysc();
  NUMERSTRONY(*f, "PIT-37", 31, 2, 12);
  EXPECT_EQ(Rysunki().front(), "ramka 165,200 565,240");
  EXPECT_EQ(Rysunki()[4], "tekst 498.33,205 \"2\"");
  ps.wyczysc();
  NUMERSTRONY(*f, "PIT-37", 31, 11, 12);
  EXPECT_EQ(Rysunki().front(), "ramka 1530,200 1930,240");
  EXPECT_EQ(Rysunki()[4], "tekst 1846.67,205 \"11\"");  // two digits grow to the left
  EXPECT_EQ(Rysunki()[5], "tekst 1880,206 \"/12\"");
  ps.wyczysc();  // a symbol wider than 180 is condensed to it and still ends at x + 200
  NUMERSTRONY(*f, "PIT-36L/ZG/B", 31, 3, 5);  // 12 characters: 200 wide, 176 two steps narrower
  EXPECT_EQ(Rysunki()[1], "tekst 1554,205 \"PIT-36L/ZG/B\"");
  EXPECT_EQ(ps.log()[5], "czcionka Arial 45/15.67 238");
  EXPECT_EQ(ps.log()[6], "czcionka Arial 45/14.67 238");
}

TEST_F(FormularzNaglowekTest, WinietaZawszeTaSama) {
  ZAZAZO(*f);
  const auto r = Rysunki();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], "linia 165,2740 1930,2740");
  EXPECT_EQ(r[1], "tekst 165,2753 \"ZAZAZO\"");
  EXPECT_EQ(r[2].substr(0, 37), "tekst 365,2776 \"POLA JASNE WYPEŁNIA ");
}

}  // namespace
}  // namespace qv::test
