// The interest summing sheet's rule and its exchange with position 10.
#include <gtest/gtest.h>

#include "SrodowiskoPitD.h"
#include "forms/attachments/pitd/oblicz/SumatorPitD.h"

namespace qv::test {
namespace {

using SumatorOdsetek = PitDTest;

TEST_F(SumatorOdsetek, OdliczenieWedlugLimituKredytu) {
  const struct {
    const char *kredyt, *odsetki, *odliczenie;
  } przypadki[] = {
      {"300000.00", "12000.00", "12000.00"}, {"374290.00", "10000.00", "10000.00"},
      {"748580.00", "20000.00", "10000.00"}, {"600000.00", "15000.00", "9357.25"},
      {"", "5000.00", "0.00"},               {"-100000.00", "1000.00", "-3742.90"},
      {"1000000.00", "333.33", "124.76"},    {"abc", "10.00", "0.00"},
  };
  for (const auto& p : przypadki) {
    ArkuszOdsetekPitD a{p.kredyt, p.odsetki, ""};
    a.Przelicz();
    EXPECT_EQ(a.odliczenie, p.odliczenie) << p.kredyt << " / " << p.odsetki;
  }
}

TEST_F(SumatorOdsetek, ZmianaIZamkniecie) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  PitD().T(10, "50.00");
  ArkuszOdsetekPitD a = OtworzArkuszOdsetekPitD(PitD());
  a.kredyt = "600000.00";
  a.odsetki = "15000.00";
  ZmianaArkuszaOdsetekPitD(PitD(), a);
  // While the sheet is open the value of position 10 stays.
  EXPECT_EQ(PitD().Pole(10, 4), "9357.25");
  EXPECT_EQ(PitD().Pole(10), "50.00");
  ZakonczArkuszOdsetekPitD(PitD(), a);
  EXPECT_EQ(PitD().Pole(10), "9357.25");
  EXPECT_EQ(PitD().Pole(12), "9357.25");  // the total is split again
  // Reopening shows the saved figures.
  const ArkuszOdsetekPitD b = OtworzArkuszOdsetekPitD(PitD());
  EXPECT_EQ(b.kredyt, "600000.00");
  EXPECT_EQ(b.odsetki, "15000.00");
  EXPECT_EQ(b.odliczenie, "9357.25");

  // An empty credit gives 0 in position 10 after closing.
  ArkuszOdsetekPitD c{"", "5000.00", ""};
  ZakonczArkuszOdsetekPitD(PitD(), c);
  EXPECT_EQ(PitD().Pole(10), "0.00");
}

}  // namespace
}  // namespace qv::test
