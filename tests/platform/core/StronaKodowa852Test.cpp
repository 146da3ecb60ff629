/*
 * Checks conversion between UTF-8 and code page 852 both ways, and how the lenient and strict
 * variants treat characters the page lacks.
 */
#include "platform/core/StronaKodowa852.h"

#include <gtest/gtest.h>

namespace {

TEST(StronaKodowa852, PolskieLiteryWObieStrony) {
  // The Polish letters of code page 852, lower and upper case.
  const std::string cp852 = "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD";
  const std::string utf8 = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  EXPECT_EQ(qv::Cp852NaUtf8(cp852), utf8);
  EXPECT_EQ(qv::Utf8NaCp852(utf8), cp852);
  EXPECT_EQ(qv::Cp852NaUtf8("ABC 123"), "ABC 123");
}

TEST(StronaKodowa852, KazdyBajtWracaBezZmian) {
  std::string wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie += static_cast<char>(b);
  // Holds only if no two of the bytes, zero included, decode alike.
  EXPECT_EQ(qv::Utf8NaCp852(qv::Cp852NaUtf8(wszystkie)), wszystkie);
}

TEST(StronaKodowa852, ZnakiSpozaStronyToZnakZapytania) {
  // One mark per character, not per byte: the four-byte emoji gives one, as does the cut-off
  // sequence at the end.
  EXPECT_EQ(qv::Utf8NaCp852("€ 😀 \xC5"), "? ? ?");
}

TEST(StronaKodowa852, DokladnieAlboWcale) {
  EXPECT_EQ(qv::Utf8NaCp852Dokladnie("Łódź"), qv::Utf8NaCp852("Łódź"));
  EXPECT_EQ(qv::Utf8NaCp852Dokladnie("‘a’ ‚b‛ “c” „d‟ ‐‑‒–— …"), "'a' 'b' \"c\" \"d\" ----- ...");
  std::string brakujace;
  // The euro sign occurs twice but is reported once.
  EXPECT_FALSE(qv::Utf8NaCp852Dokladnie("€ 😀 € ok", &brakujace));
  EXPECT_EQ(brakujace, "€😀");
}

}  // namespace
