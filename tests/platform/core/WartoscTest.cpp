/*
 * Checks a value that holds one of several kinds: a reader asked for another kind returns that
 * kind's default instead of converting, equality needs both kind and content to match, and a
 * copied array shares its elements with the original.
 */
#include "platform/core/Wartosc.h"

#include <gtest/gtest.h>

using qv::Wartosc;

namespace {

TEST(Wartosc, RodzajeIOdczytyZDomyslna) {
  EXPECT_TRUE(Wartosc().brak());
  EXPECT_EQ(Wartosc("a").jakoTekst(), "a");
  EXPECT_EQ(Wartosc(12).jakoTekst(), "");
  // Text is not parsed as a number: "12" reads as 0, not 12.
  EXPECT_EQ(Wartosc("12").jakoLiczba(), qv::Liczba(0));
  EXPECT_EQ(Wartosc(qv::Liczba::z("1.5")).jakoLiczba(), qv::Liczba::z("1.5"));
  EXPECT_FALSE(Wartosc(1).jakoLogiczna());
  EXPECT_TRUE(Wartosc(true).jakoLogiczna());
  EXPECT_TRUE(Wartosc("x").jakoData().pusta());
}

TEST(Wartosc, RownoscWedlugRodzajuITresci) {
  EXPECT_EQ(Wartosc(), Wartosc());
  EXPECT_NE(Wartosc(), Wartosc(""));
  EXPECT_NE(Wartosc(0), Wartosc(false));
  EXPECT_NE(Wartosc("1"), Wartosc(1));
  EXPECT_EQ(Wartosc(qv::Liczba::z("1.50")), Wartosc(qv::Liczba::z("1.5")));
  EXPECT_EQ(Wartosc::tablica({Wartosc(1), Wartosc::tablica({Wartosc("a")})}),
            Wartosc::tablica({Wartosc(1), Wartosc::tablica({Wartosc("a")})}));
  // A trailing empty value still counts, so one element differs from two.
  EXPECT_NE(Wartosc::tablica({Wartosc(1)}), Wartosc::tablica({Wartosc(1), Wartosc()}));
}

TEST(Wartosc, TabliceSaWspolne) {
  Wartosc a = Wartosc::tablica({Wartosc(1)});
  Wartosc b = a;
  b.elementy().push_back(Wartosc(2));
  EXPECT_EQ(a.elementy().size(), 2u);
  EXPECT_EQ(Wartosc(qv::TablicaPtr{}).elementy().size(), 0u);  // never a null array
}

}  // namespace
