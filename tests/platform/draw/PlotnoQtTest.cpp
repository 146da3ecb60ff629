#include "platform/draw/PlotnoQt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <utility>
#include <unistd.h>

#include "platform/draw/CzcionkiFormularzy.h"
#include "platform/draw/MiaraTekstu.h"

namespace qv {
namespace {

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_draw";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

class PlotnoQtTest : public ::testing::Test {
 protected:
  void SetUp() override { Aplikacja(); }
  static bool Niebieski(const QImage& o, int x, int yOdGory) { return o.pixel(x, yOdGory) == qRgb(0, 0, 255); }
  static bool Bialy(const QImage& o, int x, int yOdGory) { return o.pixel(x, yOdGory) == qRgb(255, 255, 255); }
};

TEST_F(PlotnoQtTest, CzcionkaFormularzyToLiberationSans) {
  EXPECT_EQ(RodzinaCzcionkiFormularzy(), "Liberation Sans");
}

TEST_F(PlotnoQtTest, BrakCzcionkiToGlosnyBlad) {
  EXPECT_THROW(WczytajCzcionke("/nie/ma/takiego/LiberationSans-Regular.ttf"), std::runtime_error);
  const auto nieCzcionka = std::filesystem::temp_directory_path() / ("qv_nie_czcionka_" + std::to_string(::getpid()) + ".ttf");
  std::ofstream(nieCzcionka) << "to nie jest czcionka";
  EXPECT_THROW(WczytajCzcionke(nieCzcionka), std::runtime_error);
  std::filesystem::remove(nieCzcionka);
}

TEST_F(PlotnoQtTest, OsYRosnieOdDolu) {
  BitmapaQt b(100, 50);
  auto& p = b.plotno();
  p.ustawKolory(Kolor::paleta(1), Kolor::paleta(1));
  p.prostokat({0, 0}, {10, 10}, true);
  EXPECT_TRUE(Niebieski(b.obraz(), 5, 45));  // the lower-left corner of the picture
  EXPECT_TRUE(Bialy(b.obraz(), 5, 5));
  EXPECT_TRUE(Bialy(b.obraz(), 15, 45));
}

TEST_F(PlotnoQtTest, RozmiarStronyPrzeliczanyNaViewport) {
  BitmapaQt b(100, 50);
  auto& p = b.plotno();
  p.ustawRozmiarStrony({200, 100});  // two logical units per pixel
  p.ustawKolory(Kolor::paleta(2), Kolor::paleta(2));
  p.prostokat({20, 20}, {40, 40}, true);
  EXPECT_EQ(b.obraz().pixel(15, 35), qRgb(255, 0, 0));
  EXPECT_EQ(b.obraz().pixel(25, 35), qRgb(255, 255, 255));
  p.ustawViewport({50, 0, 100, 50});  // the same page squeezed into the right half
  p.prostokat({20, 20}, {40, 40}, true);
  EXPECT_EQ(b.obraz().pixel(57, 35), qRgb(255, 0, 0));
}

TEST_F(PlotnoQtTest, SzerokoscTekstuWMetryceArial) {
  BitmapaQt b(10, 10);
  auto& p = b.plotno();
  // At an em of 2048 units the advances are Arial's design units: "Liberation" is 8995.
  p.ustawCzcionke(Czcionka{"Arial", 2048, 2048 * kSredniaSzerokoscZnaku, 238});
  EXPECT_NEAR(p.wymiarTekstu("Liberation").szerokosc(), 8995, 2);
  // The average width asked for scales the text horizontally: half the width, half the text.
  p.ustawCzcionke(Czcionka{"Arial", 2048, 1024 * kSredniaSzerokoscZnaku, 238});
  EXPECT_NEAR(p.wymiarTekstu("Liberation").szerokosc(), 8995.0 / 2, 2);
}

// The advances are measured at a small size, which Qt keeps glyphs for: they must be the
// reference size's own, to the last bit, for every character a form or a user writes, or the
// pages would narrow and print differently than they did.
TEST_F(PlotnoQtTest, SzerokosciZMalegoRozmiaruToTeZWzorca) {
  const QFontMetricsF wzorzec(FontFormularzy("Arial", MiaraTekstu::kWzorzec));
  const MiaraTekstu& m = MiaraTekstu::Dla("Arial");
  std::vector<std::string> teksty = {"Liberation", "PIT/DS", "Zażółć gęślą jaźń", "1 234 567,89", "....",
                                     "Urząd Skarbowy Warszawa-Mokotów", "WYKAZ DZIAŁÓW SPECJALNYCH"};
  for (char32_t z = 0x20; z < 0x180; ++z) teksty.push_back(QString::fromUcs4(&z, 1).toStdString());
  for (const std::string& t : teksty) {
    SCOPED_TRACE(t);
    EXPECT_EQ(m.Szerokosc(t), wzorzec.horizontalAdvance(QString::fromStdString(t)));
  }
}

// A picture draws a text from its glyphs laid out once: the pixels must be those of the
// painter drawing the text itself, narrowed, at fractional places, in several script items.
TEST_F(PlotnoQtTest, TekstZGlifowTeSamePikseleCoZNapisu) {
  const std::vector<std::string> teksty = {"Zażółć gęślą jaźń", "PIT-37 (2025) 1 234,56 zł", "....", "fi ffi W.A.V.",
                                           "Ąę\r\nxyz", " ", "x², m³ · € «»"};
  for (const std::string& t : teksty) {
    SCOPED_TRACE(t);
    BitmapaQt b(400, 40);
    auto& p = b.plotno();
    p.ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
    p.ustawCzcionke(Czcionka{"Arial", 17.3, 4.1, 238});
    p.tekst({3.37, 11.71}, t);

    // The same text, drawn as the painter draws a text, with the same placement.
    QImage obraz(400, 40, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QColor(0, 0, 255));
    const int piksele = 17;
    painter.setFont(FontFormularzy("Arial", piksele));
    const double skala = 17.3 / piksele;
    painter.translate(3.37, 40 - 11.71);
    painter.scale(4.1 / (17.3 * kSredniaSzerokoscZnaku) * skala, skala);
    painter.drawText(QPointF(0, 0), NapisDoRysowania(t));
    painter.end();
    EXPECT_TRUE(obraz == b.obraz());
  }
}

// A leader of dots drawn in one go puts the same pixels as each dot drawn alone; so do copies
// that overlap (drawn one by one) and copies of a text of several glyphs.
TEST_F(PlotnoQtTest, TekstWieluMiejscTeSamePikseleCoKazdyOsobno) {
  for (const auto& [t, krok] : {std::pair<std::string, double>{".", 19.13}, {"ab", 6.513}, {"ab", 31.3}}) {
    SCOPED_TRACE(t + " every " + std::to_string(krok));
    std::vector<Punkt> punkty;
    std::vector<Prostokat> ramki;
    for (int i = 0; i < 60; ++i) {
      punkty.push_back({1.7 + i * krok, 9.37 + (i % 3) * 0.29});
      ramki.push_back({punkty.back().x, punkty.back().y, punkty.back().x + 300, punkty.back().y + 20});
    }
    BitmapaQt razem(1000, 30), osobno(1000, 30);
    for (BitmapaQt* b : {&razem, &osobno}) {
      b->plotno().ustawRozmiarStrony({2000, 60});  // a page scaled as a form's is
      b->plotno().ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
      b->plotno().ustawCzcionke(Czcionka{"Arial", 33.1, 9.7, 238});
    }
    razem.plotno().tekstyWRamkach(punkty, t, ramki);
    for (std::size_t i = 0; i < punkty.size(); ++i) osobno.plotno().tekstWRamce(punkty[i], t, ramki[i]);
    EXPECT_TRUE(razem.obraz() == osobno.obraz());
  }
}

TEST_F(PlotnoQtTest, TekstStoiNaLiniiBazowej) {
  BitmapaQt b(200, 60);
  auto& p = b.plotno();
  p.ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
  p.ustawCzcionke(Czcionka{"Arial", 30, 10, 238});
  p.tekst({10, 20}, "HĄ");
  const QImage& o = b.obraz();
  int gora = 60, dol = -1, lewa = 200;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (o.pixel(x, y) != qRgb(255, 255, 255)) {
        gora = std::min(gora, y);
        dol = std::max(dol, y);
        lewa = std::min(lewa, x);
      }
  // Capitals rise from the baseline (picture row 40) about 0.72 em; the ogonek dips below.
  EXPECT_GE(lewa, 10);
  EXPECT_NEAR(gora, 40 - 22, 2);
  EXPECT_GT(dol, 40);
  EXPECT_LT(dol, 48);
}

// A text clipped to a box on a picture leaves the pixels a clip on the painter leaves, on a
// background whose every pixel differs from its neighbours, wherever the ink stands: against
// an edge of the box, across it, wholly inside or outside it, with a scaled page and a
// fractional placement. Each crossing one has ink outside the box when drawn unclipped.
TEST_F(PlotnoQtTest, TekstPrzycietyTeSamePikseleCoPrzycietyPrzezPainter) {
  struct Przypadek {
    const char* nazwa;
    std::string tekst;
    Punkt p;
    bool wychodzi;  // the clip takes some of its ink away
  };
  const Punkt a{40.3, 10.2}, b{160.6, 24.7};  // the box, on the page's units
  const std::vector<Przypadek> przypadki = {
      {"caret below the bottom", "12|", {41.1, 11.3}, true},
      {"pressed against the right edge", "1 234,56", {128.9, 12.1}, true},
      {"across the left and the top", "Ąjg", {31.7, 14.8}, true},
      {"over the whole box", "WWWWWWWWWWWWWWW", {2.4, 3.3}, true},
      {"inside", "7", {90.2, 14.1}, false},
      {"outside", "88", {175.5, 2.2}, true},
  };
  const auto tlo = [](BitmapaQt& bm) {
    QImage& o = const_cast<QImage&>(bm.obraz());
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) o.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, 200));
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    BitmapaQt moj(220, 40), painter(220, 40), calosc(220, 40);
    for (BitmapaQt* bm : {&moj, &painter, &calosc}) {
      tlo(*bm);
      auto& p = bm->plotno();
      p.ustawRozmiarStrony({200, 37});  // a page scaled as a form's is
      p.ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
      p.ustawCzcionke(Czcionka{"Arial", 15.3, 5.1, 238});
    }
    // A clip already on the painter makes the surface set its box as the painter's clip.
    painter.plotno().painter().setClipRect(QRect(0, 0, 220, 40));
    for (BitmapaQt* bm : {&moj, &painter}) {
      bm->plotno().przytnij(a, b);
      bm->plotno().tekst(c.p, c.tekst);
      bm->plotno().bezPrzyciecia();
    }
    calosc.plotno().tekst(c.p, c.tekst);
    EXPECT_TRUE(moj.obraz() == painter.obraz());
    EXPECT_EQ(painter.obraz() != calosc.obraz(), c.wychodzi);
    EXPECT_FALSE(moj.plotno().painter().hasClipping());
  }
}

TEST_F(PlotnoQtTest, KopiaProstokataBitmapyWJednostkachOdDolu) {
  BitmapaQt zrodlo(40, 40);
  zrodlo.plotno().ustawKolory(Kolor::paleta(1), Kolor::paleta(1));
  zrodlo.plotno().prostokat({0, 0}, {10, 10}, true);
  BitmapaQt cel(100, 100);
  cel.plotno().kopiuj(zrodlo, {20, 0, 30, 10}, {0, 0, 10, 10});
  EXPECT_TRUE(Niebieski(cel.obraz(), 25, 95));
  EXPECT_TRUE(Bialy(cel.obraz(), 15, 95));
  EXPECT_TRUE(Bialy(cel.obraz(), 25, 85));
}

}  // namespace
}  // namespace qv
