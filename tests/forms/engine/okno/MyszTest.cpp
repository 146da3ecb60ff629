// The mouse on a page: hit tests, clicks into fields and choices, dragging the canvas.
#include <gtest/gtest.h>

#include "Srodowisko.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/Mysz.h"

namespace qv {
namespace {

// A page one pixel to a form unit, so a window position maps exactly onto the form.
struct StronaJednostkowa {
  StronaJednostkowa() {
    SRODOWISKOFORMULARZY().FormSkala = 1;
    f = std::make_unique<Formularz>(8, 2100, 2950, 2100, 2950);
    f->X = 0;
    f->Y = 0;
    auto pole = [&](int n, double x, double y, double w, double h, TypPola typ) {
      f->UstawPole(n, std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{w, h}, ParaFormy{x, y}, ParaFormy{w, h}, "",
                                              typ));
    };
    pole(1, 100, 100, 200, 50, TypPola::Tekst);
    pole(3, 500, 500, 100, 100, TypPola::Tekst);
    pole(7, 550, 550, 100, 100, TypPola::Tekst);
    pole(4, 900, 900, 100, 100, TypPola::Tekst);
    pole(5, 880, 880, 50, 50, TypPola::Przygotowany);  // a label partly over field 4
    pole(6, 1500, 1500, 50, 50, TypPola::Przygotowany);
  }
  // The window position of a form point.
  Punkt Okno(double fx, double fy) const { return {fx + 1, fy + 1 + SRODOWISKOFORMULARZY().SCROLLGRUBOSC}; }
  std::unique_ptr<Formularz> f;
};

TEST(Mysz, TrafienieWPole) {
  StronaJednostkowa s;
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(300, 150)), 1);     // right and upper edge belong to it
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(300.01, 150)), 0);
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(100, 100)), 1);
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(575, 575)), 7);     // overlapping: the highest number
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(910, 910)), 4);     // through the label
  EXPECT_EQ(PoleWPunkcie(*s.f, s.Okno(1520, 1520)), 0);   // a label alone is never hit
  const Rozmiar R{1000, 800};
  const double sg = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  EXPECT_FALSE(NaPlotnie({1, 400}, R));
  EXPECT_FALSE(NaPlotnie({400, 1 + sg}, R));
  EXPECT_FALSE(NaPlotnie({1000 - 1 - sg, 400}, R));
  EXPECT_TRUE(NaPlotnie({1.5, 1.5 + sg}, R));
}

class MyszTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.zakladki->rozmiar = {600, 500};
    ASSERT_TRUE(test::UruchomTestowy(0));
  }
  void Klik(int strona, int pole) { OKNO().LewyKlik(strona, s.Srodek(strona, pole)); }
  test::Srodowisko s;
};

TEST_F(MyszTest, WypelnienieFormularzaSamaMysza) {
  Klik(1, 1);
  EXPECT_EQ(s.F(1).aktPole, 1);  // through the label lying over it
  s.P(1, 1).tresc = "Anna";
  Klik(1, 2);
  EXPECT_EQ(s.F(1).aktPole, 2);
  EXPECT_EQ(s.dane().Pole(1), "Anna");
  Klik(1, 4);  // the tick box: selected and ticked by the same click
  EXPECT_EQ(s.P(1, 4).tresc, "1");
  EXPECT_EQ(s.dane().Pole(4), "1");
  s.czas += 1;
  Klik(1, 4);
  EXPECT_EQ(s.P(1, 4).tresc, "0");
  // A click on empty canvas leaves the field.
  OKNO().LewyKlik(1, {300, 300});
  EXPECT_EQ(s.F(1).aktPole, 0);
  // A click on the border does nothing at all.
  Klik(1, 2);
  OKNO().LewyKlik(1, {1, 300});
  EXPECT_EQ(s.F(1).aktPole, 2);
}

TEST_F(MyszTest, PodwojnyKlikUruchamiaAkcje) {
  int akcje = 0;
  s.P(1, 1).bWykonaj = [&](int, int, int) { ++akcje; };
  Klik(1, 1);
  s.czas += 0.2;
  Klik(1, 1);
  EXPECT_EQ(akcje, 1);
  s.czas += 0.5;
  Klik(1, 1);
  EXPECT_EQ(akcje, 1);
  // Not editable outside expert mode: the action still runs, nothing else happens.
  s.P(1, 4).editable = false;
  s.P(1, 4).bWykonaj = [&](int, int, int) { ++akcje; };
  s.czas += 1;  // the interval runs between any two clicks, on any field
  Klik(1, 4);
  s.czas += 0.1;
  Klik(1, 4);
  EXPECT_EQ(akcje, 2);
  EXPECT_EQ(s.P(1, 4).tresc, "");
}

TEST_F(MyszTest, WyborOpcji) {
  CPole& p = s.P(1, 4);
  p.typ = TypPola::Wybor;
  p.dl = 3;
  p.size = {1000, 40};
  p._size = {1010, 50};
  Formularz& f = s.F(1);
  Zaznacz(f, 4, 1);
  const double w = p.size.x * f.wX / f.pX;
  const Punkt opcja2{p.pos.x * f.wX / f.pX - f.X + w / 2, p.pos.y * f.wY / f.pY - f.Y + 5};
  p.tresc = "2";
  MyszkaKlik(f, opcja2, false, 1);
  EXPECT_EQ(p.tresc, "-1");
  p.tresc = "1";
  MyszkaKlik(f, opcja2, false, 1);
  EXPECT_EQ(p.tresc, "2");
  // A tick box: a click 3 h left of its edge changes nothing.
  p.typ = TypPola::Ptaszek;
  p.size = {40, 40};
  p.tresc = "";
  const double h = 40 * f.wY / f.pY;
  MyszkaKlik(f, {p.pos.x * f.wX / f.pX - f.X - 3 * h, p.pos.y * f.wY / f.pY - f.Y + 5}, false, 1);
  EXPECT_EQ(p.tresc, "");
  MyszkaKlik(f, {p.pos.x * f.wX / f.pX - f.X, p.pos.y * f.wY / f.pY - f.Y + 5}, false, 1);
  EXPECT_EQ(p.tresc, "1");
}

TEST_F(MyszTest, PrzeciaganieStrony) {
  auto& o = OKNO();
  const int h0 = o.oScrH->pozycja();
  const int v0 = o.oScrV->pozycja();
  ASSERT_GT(h0, 30);
  o.Ruch(1, {300, 300});
  o.LewyWcisniety(1, {300, 300});
  o.Ruch(1, {330, 310});
  EXPECT_EQ(o.oScrH->pozycja(), h0 - 30);
  EXPECT_EQ(o.oScrV->pozycja(), v0 + 10);
  EXPECT_EQ(s.zakladki->wskaznik, 4);
  o.LewyPuszczony(1, {330, 310});
  EXPECT_EQ(s.zakladki->wskaznik, 0);
  o.Ruch(1, {360, 320});
  EXPECT_EQ(o.oScrH->pozycja(), h0 - 30);  // no longer dragging
}

TEST_F(MyszTest, KursorWKomorkach) {
  CPole& p = s.P(1, 2);
  p.pola = true;
  p.dl = 11;
  p.tresc = "1234";
  Formularz& f = s.F(1);
  f.aktPole = 2;
  const double w = p.size.x * f.wX / f.pX;
  const double x0 = p.pos.x * f.wX / f.pX - f.X;
  MyszkaKlik(f, {x0 + w * 1.5 / 11, 0}, false, 1);
  EXPECT_EQ(f.PoleKursor, 2);
  s.czas += 1;
  MyszkaKlik(f, {x0 + w * 8.5 / 11, 0}, false, 1);
  EXPECT_EQ(f.PoleKursor, 5);
}

}  // namespace
}  // namespace qv
