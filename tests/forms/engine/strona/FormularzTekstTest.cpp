// Texts on a form page, measured by the recorder: every character is as wide as the font's
// average width, so the fitting and alignment rules can be checked with plain numbers.
#include <cmath>

#include "Pomocnicze.h"

namespace qv::test {
namespace {

class FormularzTekstTest : public StronaTest {
 protected:
  void SetUp() override {
    StronaTest::SetUp();
    f = StronaEkranowa();
    f->oPSForm = &ps;
  }
  // The texts drawn: {x, y, text} from the log.
  struct Napis {
    double x, y;
    std::string t;
  };
  std::vector<Napis> Napisy() const {
    std::vector<Napis> w;
    for (const auto& l : ps.log()) {
      if (l.rfind("tekst ", 0) != 0) continue;
      const auto sp = l.find(' ', 6);
      const auto przec = l.find(',', 6);
      w.push_back({std::stod(l.substr(6, przec - 6)), std::stod(l.substr(przec + 1, sp - przec - 1)),
                   l.substr(sp + 2, l.size() - sp - 3)});
    }
    return w;
  }
  std::vector<std::string> Czcionki() const {
    std::vector<std::string> w;
    for (const auto& l : ps.log())
      if (l.rfind("czcionka ", 0) == 0) w.push_back(l);
    return w;
  }
  int Linie() const {
    int n = 0;
    for (const auto& l : ps.log()) n += l.rfind("linia ", 0) == 0;
    return n;
  }
  std::unique_ptr<Formularz> f;
  PlotnoNagrywane ps{"ps", {800, 1123}};
  static constexpr double s = 40 * 1123.0 / 2950;  // size 40 on a page 1123 device units high
};

TEST_F(FormularzTekstTest, UstawienieTekstuWLiczbachStrony) {
  f->Tekst({2100.0 / 8, 0}, 0, 40, "ABC");
  EXPECT_EQ(ps.tekstLogu(), "kolory 1,-2\nczcionka Arial 13.7/5.08 238\ntekst 100,3.05 \"ABC\"\n");
  EXPECT_NEAR(s, 15.23, 0.005);
}

TEST_F(FormularzTekstTest, ZwezanieOJednostkeAzTekstSieZmiesci) {
  ps.logujPomiary(true);
  // A box of 35 device units: 10 characters fit at width s/3 - 2 (30.76), not at s/3 - 1.
  f->Tekst({0, 0}, 35 * 2100.0 / 800, 40, "ABCDEFGHIJ");
  const auto c = Czcionki();
  ASSERT_EQ(c.size(), 4u);  // the set-up font, then s/3, s/3 - 1, s/3 - 2
  EXPECT_EQ(c[1], "czcionka Arial 13.7/5.08 238");
  EXPECT_EQ(c[2], "czcionka Arial 13.7/4.08 238");
  EXPECT_EQ(c[3], "czcionka Arial 13.7/3.08 238");
  // Nothing fits even at the narrowest width of at least 1: that width stays, the text is
  // drawn wider than its box.
  ps.wyczysc();
  f->Tekst({0, 0}, 5 * 2100.0 / 800, 40, "ABCDEFGHIJ");
  EXPECT_EQ(Czcionki().back(), "czcionka Arial 13.7/1.08 238");
  EXPECT_EQ(Napisy().size(), 1u);
}

TEST_F(FormularzTekstTest, WyrownanieWPrawoIWysrodkowanie) {
  const double x = 210 * 800.0 / 2100;  // 80
  const double szer = 3 * s / 3;        // "ABC" at the full width
  struct Przypadek {
    bool prawo, srodek;
    double szerokosc, oczekiwaneX;
  } przypadki[] = {
      {true, false, 0, x - szer},          // with no box the text ends at x
      {false, true, 0, x - szer / 2},      // ... or is centred on it
      {true, true, 0, x - szer},           // right wins
      {false, false, 0, x},                // left
      {true, false, 2100, x + 800 - szer}, // ends at the box's right edge
  };
  for (const auto& p : przypadki) {
    ps.wyczysc();
    double koniec = 0;
    f->Tekst({210, 0}, p.szerokosc, 40, "ABC", p.prawo, p.srodek, &koniec);
    ASSERT_EQ(Napisy().size(), 1u);
    EXPECT_NEAR(Napisy()[0].x, p.oczekiwaneX, 0.01) << p.prawo << p.srodek << p.szerokosc;
    const double oczekiwanyKoniec = (p.prawo ? p.oczekiwaneX : p.oczekiwaneX + szer) * 2100 / 800;
    EXPECT_NEAR(koniec, oczekiwanyKoniec, 0.05);
  }
}

TEST_F(FormularzTekstTest, PustyTekstNicNieRysuje) {
  f->Tekst({0, 0}, 100, 40, "");
  f->TekstPola({0, 0}, 100, 40, "", 5);
  EXPECT_TRUE(ps.log().empty());
  EXPECT_NEAR(f->TekstWielkosc(40, ""), s / 3 * 2100 / 800, 1e-9);  // one blank
  EXPECT_NEAR(f->TekstWielkosc(40, "ABCD"), 4 * s / 3 * 2100 / 800, 1e-9);
}

TEST_F(FormularzTekstTest, Rozmiar250JednaLinia251Zawijany) {
  f->Tekst({0, 1000}, 2100, 250, "A");
  ASSERT_EQ(Napisy().size(), 1u);
  EXPECT_EQ(Czcionki()[0], "czcionka Arial " + PlotnoNagrywane::liczba(0.9 * 250 * 1123 / 2950) + "/" +
                               PlotnoNagrywane::liczba(250 * 1123.0 / 2950 / 3) + " 238");
  ps.wyczysc();
  f->Tekst({0, 1000}, 2100, 251, "A");
  ASSERT_EQ(Napisy().size(), 1u);
  EXPECT_EQ(Czcionki()[0], "czcionka Arial 13.7/5.08 238");
  EXPECT_NEAR(Napisy()[0].y, (1000 + 251 - 40) * 1123.0 / 2950 + s / 5, 0.01);
}

TEST_F(FormularzTekstTest, ZawijanieLiniamiOdGoryPudelka) {
  const double szer = 16 * 2100.0 / 800;  // 16 device units: three characters fit
  f->Tekst({0, 1000}, szer, 300, "ABCD");
  auto n = Napisy();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].t, "ABC");
  EXPECT_EQ(n[1].t, "D");
  EXPECT_NEAR(n[0].y - n[1].y, s + 5, 0.01);  // 20.23 on this page
  EXPECT_NEAR(s + 5, 20.23, 0.005);

  ps.wyczysc();  // a word longer than the box is split; line breaks end their lines
  f->Tekst({0, 1000}, szer, 300, "AB\r\rCDEFG\r");
  n = Napisy();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0].t, "AB\r");
  EXPECT_EQ(n[1].t, "\r");
  EXPECT_EQ(n[2].t, "CDE");
  EXPECT_EQ(n[3].t, "FG\r");  // a text ending in a line break draws no extra line
  EXPECT_NEAR(n[1].y - n[2].y, s + 5, 0.01);
}

TEST_F(FormularzTekstTest, ZawijanieNieSchodziPonizejStrony) {
  // A box reaching the page's lower edge: the lines stop where the page ends.
  f->Tekst({0, 0}, 16 * 2100.0 / 800, 260, std::string(60, 'X'));
  const auto n = Napisy();
  EXPECT_EQ(n.size(), 5u);
  for (const auto& l : n) EXPECT_GE(l.y - s / 5, 0);
  // With no room for a single character nothing more is drawn.
  ps.wyczysc();
  f->Tekst({0, 1000}, 2100.0 / 800, 300, "ABC");
  EXPECT_TRUE(Napisy().empty());
}

TEST_F(FormularzTekstTest, OszacowanieZnakowWLinii) {
  const std::u32string t = U"ABCDEFGH\rIJ";
  EXPECT_EQ(Formularz::ileMozeSieZmiescicWLinii(t, 1, 10, 3), 4);   // 3 * 1.5
  EXPECT_EQ(Formularz::ileMozeSieZmiescicWLinii(t, 1, 30, 3), 9);   // up to and with the break
  EXPECT_EQ(Formularz::ileMozeSieZmiescicWLinii(t, 10, 30, 3), 2);  // the characters left
  EXPECT_LE(Formularz::ileMozeSieZmiescicWLinii(t, 13, 30, 3), 0);
}

TEST_F(FormularzTekstTest, KomorkiCyfrZGrzebieniemIKursorem) {
  // 11 cells, 9 characters: 11 combs of three lines, 9 characters.
  f->TekstPola({0, 0}, 1100 * 2100.0 / 800, 40, "123456789", 11);
  EXPECT_EQ(Linie(), 33);
  EXPECT_EQ(Napisy().size(), 9u);
  const double c = 100;  // cell width in device units
  EXPECT_NEAR(Napisy()[0].x, c / 2 - s / 6, 0.01);
  EXPECT_NEAR(Napisy()[0].y, s / 5, 0.01);
  EXPECT_EQ(ps.log()[2], "linia 0," + PlotnoNagrywane::liczba(s / 5 - s / 10) + " 100," +
                             PlotnoNagrywane::liczba(s / 5 - s / 10));

  ps.wyczysc();  // caret in cell 10: a lone bar starting at the cell's centre
  f->TekstPola({0, 0}, 1100 * 2100.0 / 800, 40, "123456789", 11, 10);
  EXPECT_EQ(Napisy().back().t, "|");
  EXPECT_NEAR(Napisy().back().x, 9.5 * c, 0.01);

  ps.wyczysc();  // 11 characters, caret past the last cell; caret at 1
  f->TekstPola({0, 0}, 1100 * 2100.0 / 800, 40, "12345678901", 11, 12, true);
  EXPECT_EQ(Linie(), 0);
  EXPECT_EQ(Napisy().back().t, "1|");
  EXPECT_NEAR(Napisy().back().x, 10.5 * c - s / 6, 0.01);
  ps.wyczysc();
  f->TekstPola({0, 0}, 1100 * 2100.0 / 800, 40, "12345678901", 11, 1, true);
  EXPECT_EQ(Napisy()[0].t, "|1");
  EXPECT_NEAR(Napisy()[0].x, c / 2 - s / 6, 0.01);

  ps.wyczysc();
  f->TekstPola({0, 0}, 100, 40, "123", 0);
  EXPECT_EQ(Linie(), 0);
  EXPECT_TRUE(Napisy().empty());
}

class FormularzDatyTest : public FormularzTekstTest {
 protected:
  void SetUp() override {
    FormularzTekstTest::SetUp();
    f = StronaWJednostkachFormy();  // device units are form units
    f->oPSForm = &ps;
  }
};

TEST_F(FormularzDatyTest, DataWOsmiuKomorkachZPrzerwami) {
  f->TekstData({0, 0}, 90, 30, "01022025");  // unit 10, font width 10, baseline 6
  std::vector<double> x;
  for (const auto& n : Napisy()) x.push_back(n.x);
  EXPECT_EQ(x, (std::vector<double>{0, 10, 25, 35, 50, 60, 70, 80}));
  EXPECT_EQ(Linie(), 24);
  EXPECT_EQ(ps.log()[2], "linia 0,3 10,3");
  EXPECT_EQ(ps.log()[3], "linia 10,3 10,6");

  ps.wyczysc();  // an empty date still shows its eight cells
  f->TekstData({0, 0}, 90, 30, "");
  EXPECT_EQ(Linie(), 24);
  ps.wyczysc();  // four characters, caret in cell 5: a lone bar at the cell's middle
  f->TekstData({0, 0}, 90, 30, "0102", 5);
  EXPECT_EQ(Napisy().back().t, "|");
  EXPECT_DOUBLE_EQ(Napisy().back().x, 55);
  ps.wyczysc();
  f->TekstData({0, 0}, 90, 30, "01022025", 9, true);
  EXPECT_EQ(Linie(), 0);
  EXPECT_EQ(Napisy().back().t, "5|");
  EXPECT_DOUBLE_EQ(Napisy().back().x, 80);
}

TEST_F(FormularzDatyTest, MiesiacIRokWSzesciuKomorkach) {
  f->TekstDataM({0, 0}, 65, 30, "12202599", 7);  // unit 10; only six characters shown
  std::vector<std::string> t;
  std::vector<double> x;
  for (const auto& n : Napisy()) {
    t.push_back(n.t);
    x.push_back(n.x);
  }
  EXPECT_EQ(t, (std::vector<std::string>{"1", "2", "2", "0", "2", "5|"}));
  EXPECT_EQ(x, (std::vector<double>{0, 10, 25, 35, 45, 55}));
}

}  // namespace
}  // namespace qv::test
