/*
 * Checks how a page turns shapes given in page units into calls on a drawing surface. The fixture
 * binds a screen page to a recording surface, and the tests compare computed coordinates or the
 * surface's text log, where the order of calls counts too. A print object set in the shared
 * environment can take the drawing over.
 */
#include "Pomocnicze.h"

namespace qv::test {
namespace {

class FormularzLinieTest : public StronaTest {
 protected:
  void SetUp() override {
    StronaTest::SetUp();
    f = StronaEkranowa();
    f->oPSForm = &ps;
  }
  std::unique_ptr<Formularz> f;
  PlotnoNagrywane ps{"ps", {800, 1123}};
};

// Each coordinate is scaled and then the scroll offset is subtracted: 1050 * 800 / 2100 - 10 =
// 390. A result may be negative, as 0 - 20 = -20.
TEST_F(FormularzLinieTest, PrzeliczeniePunktuNaUrzadzenie) {
  f->X = 10;
  f->Y = 20;
  const Prostokat r{2100, 2950, 1050, 0};
  const Prostokat d = f->PoliczProst(r);
  EXPECT_DOUBLE_EQ(d.x1, 790);
  EXPECT_DOUBLE_EQ(d.y1, 1103);
  EXPECT_DOUBLE_EQ(d.x2, 390);
  EXPECT_DOUBLE_EQ(d.y2, -20);
  EXPECT_EQ(r, (Prostokat{2100, 2950, 1050, 0}));  // the argument is left as it was
}

TEST_F(FormularzLinieTest, RodzinaLiniiIProstokatow) {
  // A view as large as the page makes the scale 1, so the log shows page units unchanged.
  f->wX = 2100;
  f->wY = 2950;
  f->Linia({165, 2740}, {1930, 2740});
  f->Prost({1, 2}, {3, 4});
  f->ProstK({1, 2}, {3, 4}, Kolor::paleta(1));
  f->ProstW({1, 2}, {3, 4}, Kolor::paleta(0));
  f->ProstR({1, 2}, {3, 4}, Kolor::rgb(191, 191, 191));
  f->ProstR({1, 2}, {3, 4}, std::nullopt);  // an unset page colour leaves no trace
  // This frame is four fills one unit thick, not an outline.
  f->ProstG({10, 20}, {30, 40});
  EXPECT_EQ(ps.tekstLogu(),
            "kolory 1,-2\nlinia 165,2740 1930,2740\n"
            "kolory 1,-2\nramka 1,2 3,4\n"
            "kolory 1,-2\nramka 1,2 3,4\n"  // ProstK with colour 1 is Prost
            "kolory 0,0\nwypelnij 1,2 3,4\n"  // no outline
            "kolory rgb(191,191,191),rgb(191,191,191)\nwypelnij 1,2 3,4\nkolory 1,-2\nramka 1,2 3,4\n"
            "kolory 1,-2\n"
            "wypelnij 10,20 11,40\nwypelnij 29,20 30,40\nwypelnij 10,20 30,21\nwypelnij 10,39 30,40\n");
}

TEST_F(FormularzLinieTest, ObiektWydrukuPrzejmujeRysowanieChybaZeJestDrukarka) {
  PlotnoNagrywane druk("oDruk");
  SRODOWISKOFORMULARZY().oDruk = &druk;
  f->Linia({0, 0}, {2100, 2950});
  f->Tekst({0, 0}, 100, 40, "abc");
  f->Wybor({0, 0}, {100, 40}, "1", 2);
  EXPECT_TRUE(ps.log().empty());
  EXPECT_FALSE(druk.log().empty());
  // Cleared so that the empty log below proves the next line went elsewhere.
  druk.wyczysc();
  druk.udawaj(true, false);  // a printer of the platform: the page draws into its own surface
  f->Linia({0, 0}, {2100, 2950});
  EXPECT_TRUE(druk.log().empty());
  EXPECT_EQ(ps.log().back(), "linia 0,0 800,1123");
}

}  // namespace
}  // namespace qv::test
