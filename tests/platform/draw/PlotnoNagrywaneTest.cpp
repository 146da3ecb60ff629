/*
 * Checks a drawing surface that records calls as text: settings and drawing calls append log lines
 * in call order, and drawn texts are also kept as entries with their extents. Extents come from
 * the current font, so the tests set it before measuring or drawing.
 */
#include "platform/draw/PlotnoNagrywane.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PlotnoNagrywane, LogujeKazdeWywolanieWKolejnosci) {
  PlotnoNagrywane p("ekran", {800, 1123});
  BitmapaNagrywana b("strona", {960, 1348});
  p.ustawRozmiarStrony({960, 1347.6});
  p.ustawViewport({0, 0, 960, 1347.6});
  p.ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
  // Coordinates are logged with at most two decimals and no trailing zeros: 0.125 becomes 0.13,
  // 2.5 stays 2.5.
  p.linia({0.125, 10}, {-3, 2.5});
  p.prostokat({1, 2}, {3, 4}, true);
  p.prostokat({1, 2}, {3, 4}, false);
  p.ustawKolory(Kolor::rgb(217, 217, 217), Kolor::rgb(217, 217, 217));
  p.ustawCzcionke(Czcionka{"Arial", 13.7, 5.0833, 238});
  p.tekst({5, 6}, "Zażółć");
  // The destination is passed first, but the log puts the source rectangle before the arrow.
  p.kopiuj(b, {1, 21, 779, 1122}, {0, 0, 778, 1101});
  EXPECT_EQ(p.tekstLogu(),
            "strona 960,1347.6\n"
            "viewport 0,0,960,1347.6\n"
            "kolory 1,-2\n"
            "linia 0.13,10 -3,2.5\n"
            "wypelnij 1,2 3,4\n"
            "ramka 1,2 3,4\n"
            "kolory rgb(217,217,217),rgb(217,217,217)\n"
            "czcionka Arial 13.7/5.08 238\n"
            "tekst 5,6 \"Zażółć\"\n"
            "kopiuj strona 0,0,778,1101 -> 1,21,779,1122\n");
}

TEST(PlotnoNagrywane, MierzyZnakiRazySredniaSzerokosc) {
  PlotnoNagrywane p;
  p.ustawCzcionke(Czcionka{"Arial", 9, 3, 238});
  EXPECT_DOUBLE_EQ(p.wymiarTekstu("ąęś!").szerokosc(), 12.0);  // characters, not bytes
  // A custom measure replaces characters times average width: "abcd" at 0.5 each gives 2, where
  // the font's average of 3 would give 12.
  p.ustawMiare([](std::string_view t, const Czcionka&) { return t.size() * 0.5; });
  EXPECT_DOUBLE_EQ(p.wymiarTekstu("abcd").x2, 2.0);
  EXPECT_EQ(p.log().size(), 1u);  // measuring is not logged unless asked
  p.logujPomiary(true);
  p.wymiarTekstu("ab");
  EXPECT_EQ(p.log().back(), "miara \"ab\" 1");
}

// Every text is kept with where its characters lie (the blanks at its ends leave no mark) and
// with the box the drawing gave it; the log reads as before.
TEST(PlotnoNagrywane, ZapisujeNapisyZZasiegiemIRamka) {
  PlotnoNagrywane p;
  p.ustawCzcionke(Czcionka{"Arial", 10, 2, 238});
  p.tekst({100, 50}, "  ab ");
  p.tekstWRamce({10, 20}, "abc", {10, 18, 40, 30});
  p.tekst({0, 0}, "   ");
  EXPECT_EQ(p.tekstLogu(), "czcionka Arial 10/2 238\ntekst 100,50 \"  ab \"\ntekst 10,20 \"abc\"\ntekst 0,0 \"   \"\n");
  ASSERT_EQ(p.napisy().size(), 3u);
  // At average width 2, two leading blanks move the start from 100 to 104 and "ab" ends at 108.
  EXPECT_EQ(p.napisy()[0].zasieg, (Prostokat{104, 48, 108, 60}));
  EXPECT_FALSE(p.napisy()[0].ramka);
  EXPECT_EQ(p.napisy()[1].zasieg, (Prostokat{10, 18, 16, 30}));
  EXPECT_EQ(p.napisy()[1].ramka, (Prostokat{10, 18, 40, 30}));
  // A text of blanks alone still gets an entry, with zero width.
  EXPECT_EQ(p.napisy()[2].zasieg.szerokosc(), 0);
  p.wyczysc();
  EXPECT_TRUE(p.napisy().empty());
}

}  // namespace
}  // namespace qv
