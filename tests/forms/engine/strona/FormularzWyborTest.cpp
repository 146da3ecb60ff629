// Tick boxes, struck-out alternatives and struck-through texts.
#include "Pomocnicze.h"

namespace qv::test {
namespace {

class FormularzWyborTest : public StronaTest {
 protected:
  void SetUp() override {
    StronaTest::SetUp();
    f = StronaWJednostkachFormy();
    f->oPSForm = &ps;
  }
  std::vector<std::string> Linie() const {
    std::vector<std::string> w;
    for (const auto& l : ps.log())
      if (l.rfind("linia ", 0) == 0) w.push_back(l);
    return w;
  }
  std::unique_ptr<Formularz> f;
  PlotnoNagrywane ps{"ps", {2100, 2950}};
};

TEST_F(FormularzWyborTest, RzadKratekRozlozonyNaSzerokosci) {
  f->Wybor({100, 50}, {200, 20}, "2", 3);
  EXPECT_EQ(ps.tekstLogu(),
            "kolory 0,-2\nwypelnij 90,50 110,70\nkolory 1,-2\nramka 90,50 110,70\n"
            "kolory 1,1\nwypelnij 190,50 210,70\n"
            "kolory 0,-2\nwypelnij 290,50 310,70\nkolory 1,-2\nramka 290,50 310,70\n");
  for (const char* nic : {"-1", "", "4", "1.5", "x"}) {
    ps.wyczysc();
    f->Wybor({100, 50}, {200, 20}, nic, 3);
    EXPECT_EQ(ps.tekstLogu().find("kolory 1,1"), std::string::npos) << nic;
  }
}

TEST_F(FormularzWyborTest, PojedynczaKratkaNaLewejKrawedzi) {
  f->WyborO({100, 50}, {200, 20}, "1");
  EXPECT_EQ(ps.tekstLogu(), "kolory 1,1\nwypelnij 90,50 110,70\n");
  ps.wyczysc();
  f->WyborO({100, 50}, {200, 20}, "2");
  EXPECT_EQ(ps.tekstLogu(), "kolory 0,-2\nwypelnij 90,50 110,70\nkolory 1,-2\nramka 90,50 110,70\n");
}

TEST_F(FormularzWyborTest, NiepotrzebneSkreslic) {
  const std::vector<std::string> id{"1. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL",
                                    " (niepotrzebne skreślić) podatnika"};
  // Height 30: baseline 6 above the box, strike line at 6 + 7.5; every character 10 wide.
  const std::string przezNip = "linia 30,63.5 300,63.5";
  const std::string przezPesel = "linia 330,63.5 440,63.5";
  struct Przypadek {
    std::string wartosc;
    bool skreslaj;
    std::vector<std::string> linie;
  } przypadki[] = {
      {"1", true, {przezNip}},   {"0", true, {przezPesel}},  {"", true, {przezPesel}},
      {"x1", true, {przezPesel}}, {"1", false, {}},          {"2", true, {przezNip, przezPesel}},
  };
  for (const auto& p : przypadki) {
    ps.wyczysc();
    f->WyborNP({0, 50}, 1000, 30, p.wartosc, id, p.skreslaj);
    EXPECT_EQ(Linie(), p.linie) << p.wartosc;
  }
  ps.wyczysc();
  f->WyborNP({0, 50}, 1000, 30, Liczba(1), id, true);
  EXPECT_EQ(Linie(), std::vector<std::string>{przezNip});
  ps.wyczysc();  // the texts follow one another, as they are while the row fits its width
  f->WyborNP({0, 50}, 1000, 30, "1", id, true);
  EXPECT_NE(ps.tekstLogu().find("tekst 440,56 \" (niepotrzebne skreślić) podatnika\""), std::string::npos);
  ps.wyczysc();  // a row of 78 characters in a width of 100 is condensed as one text and ends inside it
  f->WyborNP({0, 50}, 100, 30, "1", id, true);
  EXPECT_NE(ps.tekstLogu().find("tekst 44,56 \" (niepotrzebne skreślić) podatnika\""), std::string::npos);
  EXPECT_EQ(Linie(), std::vector<std::string>{"linia 3,63.5 30,63.5"});
  ps.wyczysc();  // no list: nothing at all, not even the colours
  f->WyborNP({0, 50}, 100, 30, "1", std::nullopt, true);
  EXPECT_TRUE(ps.log().empty());
  ps.wyczysc();  // the leading text alone; an even count leaves the last alternative unjoined
  f->WyborNP({0, 50}, 100, 30, "0", std::vector<std::string>{"A"}, true);
  EXPECT_NE(ps.tekstLogu().find("tekst 0,56 \"A\""), std::string::npos);
  ps.wyczysc();
  f->WyborNP({0, 50}, 100, 30, "0", std::vector<std::string>{"A", "B", "C", "D"}, true);
  EXPECT_EQ(Linie(), std::vector<std::string>{"linia 30,63.5 40,63.5"});
}

TEST_F(FormularzWyborTest, TekstPrzekreslony) {
  f->WyborS({0, 50}, 100, 30, "TAK", 1);  // fits at width 10: 30 of 100
  EXPECT_EQ(Linie(), std::vector<std::string>{"linia 0,63.5 30,63.5"});
  for (int wartosc : {0, 2}) {
    ps.wyczysc();
    f->WyborS({0, 50}, 100, 30, "TAK", wartosc);
    EXPECT_TRUE(Linie().empty());
  }
  ps.wyczysc();  // an empty text is one blank, struck through its width
  f->WyborS({0, 50}, 100, 30, "", 1);
  EXPECT_NE(ps.tekstLogu().find("tekst 0,56 \" \""), std::string::npos);
  EXPECT_EQ(Linie(), std::vector<std::string>{"linia 0,63.5 10,63.5"});
  ps.wyczysc();  // too wide even at width 1: runs past the field, the line spans all of it
  f->WyborS({0, 50}, 5, 30, "TAKTAK", 1);
  EXPECT_EQ(Linie(), std::vector<std::string>{"linia 0,63.5 6,63.5"});
}

}  // namespace
}  // namespace qv::test
