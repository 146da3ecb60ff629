/*
 * Round trips, known encodings and malformed input for the Base64 encoder and decoder; a refused
 * text yields an empty optional, which differs from a decoded empty string.
 */
#include "platform/core/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(Base64, TamIZPowrotemIOdrzucenieSmieci) {
  // The explicit length 3 matters: without it the string would end at its leading zero byte.
  for (std::string t : {std::string(), std::string("a"), std::string("ab"), std::string("abc"), std::string("\0\xff\x10", 3)})
    EXPECT_EQ(DekodujBase64(KodujBase64(t)), t);
  EXPECT_EQ(DekodujBase64("YWJj\r\nZA=="), "abcd");  // wrapped lines
  EXPECT_FALSE(DekodujBase64("YWJ"));                // length
  EXPECT_FALSE(DekodujBase64("YW=j"));               // padding inside
  EXPECT_FALSE(DekodujBase64("<?xml"));              // not Base64 at all
  // Length is right, but one symbol carries 6 bits, less than a byte.
  EXPECT_FALSE(DekodujBase64("Y==="));
}

TEST(Base64, ZnanePostaci) {
  EXPECT_EQ(KodujBase64("foobar"), "Zm9vYmFy");
  EXPECT_EQ(KodujBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(KodujBase64("foob"), "Zm9vYg==");
  EXPECT_EQ(DekodujBase64("Zm9v YmE="), "fooba");
  std::string wszystkie;
  for (int i = 0; i < 256; ++i) wszystkie += static_cast<char>(i);
  // Six bytes, 0 to 5, fill exactly eight symbols.
  EXPECT_EQ(KodujBase64(wszystkie).substr(0, 8), "AAECAwQF");
  EXPECT_EQ(DekodujBase64(KodujBase64(wszystkie)), wszystkie);
}

}  // namespace
}  // namespace qv
