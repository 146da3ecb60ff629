#include "forms/engine/dane/GranicaKwoty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::Liczba;
using qv::RegulaKwoty;

// What a set file's text is to an amount field of each kind, at the edges where the quick
// reading of an amount's digits hands over to the number: the whole digits (14, 15, leading
// zeros), the field's decimals (none, two, one more than it holds), a bound that holds only in
// a field the user types into, a negative bound that is none, and a minus, which only a field
// that holds a sign takes from the user (the calculation's own figures are not the user's).
TEST(GranicaKwoty, KwotaZPlikuNaGranicachPola) {
  const RegulaKwoty dwa{};
  const RegulaKwoty zeZnakiem{2, std::nullopt, true, false, false, true};
  const RegulaKwoty calkowita{0, std::nullopt, true, true};
  const RegulaKwoty doStu{2, Liczba(100), true, false};
  const RegulaKwoty doStuWyliczana{2, Liczba(100), false, false};
  const RegulaKwoty bezGranicy{2, Liczba(-1), true, false};
  struct Przypadek {
    const char* tekst;
    const RegulaKwoty& regula;
    bool cala;
  };
  for (const auto& [tekst, regula, cala] : std::initializer_list<Przypadek>{
           {"99999999999999.99", dwa, true},
           {"-99999999999999.99", zeZnakiem, true},
           {"-100000000000000", zeZnakiem, false},
           {"-3000.00", dwa, false},
           {"-0.00", dwa, true},
           {"-12", calkowita, false},
           {"-250", doStuWyliczana, true},
           {"100000000000000", dwa, false},
           {"000000099999999999999.00", dwa, true},
           {"12.5", dwa, true},
           {"12.345", dwa, false},
           {"12", calkowita, true},
           {" 12 ", calkowita, true},
           {"12.50", calkowita, false},
           {"100.00", doStu, true},
           {"100.01", doStu, false},
           {"250", doStuWyliczana, true},
           {"250", bezGranicy, true},
           {"12,50", dwa, false},
           {"", dwa, true}})
    EXPECT_EQ(qv::UszkodzonaKwotaZPliku(tekst, regula).empty(), cala) << '"' << tekst << '"';
}

// A page's rules are made the first time a field of it is asked for, once, and only for it.
TEST(GranicaKwoty, RegulyStronyRobioneRazGdyPotrzebne) {
  std::vector<int> zrobione;
  const qv::RegulyKwot reguly(3, [&](int strona) {
    zrobione.push_back(strona);
    qv::RegulyKwot::RegulyStrony r(4);
    r[1] = RegulaKwoty{strona, std::nullopt, true, false};
    return r;
  });
  EXPECT_TRUE(zrobione.empty());
  ASSERT_TRUE(reguly.Znajdz(2, 2));
  EXPECT_EQ(reguly.Znajdz(2, 2)->miejsc, 2);
  EXPECT_FALSE(reguly.Znajdz(2, 1));
  EXPECT_FALSE(reguly.Znajdz(2, 5));
  EXPECT_FALSE(reguly.Znajdz(4, 2));
  EXPECT_FALSE(reguly.Znajdz(0, 2));
  EXPECT_EQ(zrobione, std::vector<int>{2});
  ASSERT_TRUE(reguly.Znajdz(3, 2));
  EXPECT_EQ(reguly.Znajdz(3, 2)->miejsc, 3);
  EXPECT_EQ(zrobione, (std::vector<int>{2, 3}));
}

}  // namespace
