/*
 * Starts real system commands through UruchomProgram and feeds AdresDoOtwarcia a table of inputs,
 * checking that an argument reaches the program unsplit and that an address comes back either as
 * https or as an empty string.
 */
#include "platform/settings/UruchomProgram.h"

#include <gtest/gtest.h>

#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

TEST(UruchomProgram, ArgumentyIdaJakSaBezPowloki) {
  TymczasowyKatalog t;
  // A shell would run the part after ";" and expand "$(...)": an argument list does neither.
  const std::string nazwa = t / "a; touch zlo $(id).txt";
  auto kod = UruchomProgram("touch", {nazwa}, true);
  ASSERT_TRUE(kod.has_value());
  EXPECT_EQ(*kod, 0);
  EXPECT_TRUE(std::filesystem::exists(nazwa));
  EXPECT_FALSE(std::filesystem::exists(t / "zlo"));
  // A program that ran and failed gives its own exit code; one that could not be started gives no
  // value at all.
  EXPECT_EQ(UruchomProgram("false", {}, true), 1);
  EXPECT_FALSE(UruchomProgram("/nie/ma/takiego/programu", {}, true).has_value());
  EXPECT_TRUE(JestProgram("true"));
  EXPECT_FALSE(JestProgram("nie-ma-takiego-programu-qv"));
}

TEST(UruchomProgram, AdresyStronTylkoHttps) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp", "https://www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp"},
      {"localhost:8080/x", "https://localhost:8080/x"},
      {"javascript:alert(1)", ""},
      {"file:/etc/passwd", ""},
      {"--help", ""},
      {"/etc/passwd", ""},
      {"a b", ""},
      {"a\nb", ""},
      {"", ""},
  };
  // A colon alone does not decide: localhost:8080/x is accepted, while javascript: and file: are
  // refused.
  for (auto [wej, wyj] : przypadki) EXPECT_EQ(AdresDoOtwarcia(wej), wyj) << wej;
  EXPECT_FALSE(OPENWEB("javascript:alert(1)"));
}
