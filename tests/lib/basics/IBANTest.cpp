/*
 * Checks the IBAN helpers as plain string functions, without a fixture or tables. Calculating the
 * check digits also removes separators, mod supplies the remainder for numbers too long for an
 * integer type, and format and unformat convert between the grouped and the bare form. No state
 * passes from one test to another.
 */
#include "lib/basics/IBAN.h"

#include <gtest/gtest.h>

#include "platform/core/BladWykonania.h"

using vivevodo::IBAN;

namespace {

TEST(IBAN, CalculateCRC) {
  struct {
    const char* numer;
    const char* wynik;
  } przypadki[] = {
      {"BE99 5100 0754 7061", "BE62510007547061"},
      {"PL11 1090 2402 0000 0002 0134 9787", "PL60109024020000000201349787"},
      {"11-1090-2402-0000-0002-0134-9787", "60109024020000000201349787"},
      {"60109024020000000201349787", "60109024020000000201349787"},  // already right
      {"109024020000000201349787", "209024020000000201349787"},        // no room for the check digits: the first two are overwritten
      {"5", "PL5"},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(IBAN::calculateCRC(p.numer), p.wynik) << p.numer;
  // A lower-case country code is skipped in the digit string, so its check digits differ.
  EXPECT_NE(IBAN::calculateCRC("be99510007547061").substr(2), std::string("BE62510007547061").substr(2));
}

TEST(IBAN, Mod) {
  EXPECT_EQ(IBAN::mod(qv::Liczba(123456789012LL), 97), 18);
  // This is the Belgian number from the first test, rearranged: the account digits, then B as 11,
  // E as 14 and 00 for the check digits. The remainder 36 gives 98 - 36 = 62, hence BE62.
  EXPECT_EQ(IBAN::mod("510007547061111400", 97), 36);
  EXPECT_EQ(IBAN::mod("123456", 97), 123456 % 97);
  EXPECT_EQ(IBAN::mod("", 97), 0);
  // A remainder of any length: 10^400 mod 97 by hand is 10^(400 mod 96) = 10^16 mod 97.
  EXPECT_EQ(IBAN::mod("1" + std::string(400, '0'), 97), IBAN::mod("10000000000000000", 97));
  EXPECT_THROW(IBAN::mod("99999999999", 100003), qv::BladWykonania);
  EXPECT_THROW(IBAN::mod("12", 0), qv::BladWykonania);
}

TEST(IBAN, FormatIUnformat) {
  EXPECT_EQ(IBAN::format("BE99510007547061"), "BE99 5100 0754 7061");
  EXPECT_EQ(IBAN::format("PL60 10902402 0000 0002 0134 9787"), "PL60 1090 2402 0000 0002 0134 9787");
  EXPECT_EQ(IBAN::format("60109024020000000201349787"), "60 1090 2402 0000 0002 0134 9787");
  EXPECT_EQ(IBAN::format("60109024020000000201349787").size(), 32u);
  // Without a country code the limit is 26 digits, so the trailing 1234 is dropped. Those 26
  // digits and six blanks make the length of 32 checked above.
  EXPECT_EQ(IBAN::format("601090240200000002013497871234"), "60 1090 2402 0000 0002 0134 9787");
  EXPECT_EQ(IBAN::format("60-1090"), "60 1090");
  EXPECT_EQ(IBAN::format(""), "");
  EXPECT_EQ(IBAN::unformat("PL60 1090-2402 0000 0002 0134 9787"), "PL60109024020000000201349787");
  EXPECT_EQ(IBAN::unformat(IBAN::format("60109024020000000201349787")), "60109024020000000201349787");
}

}  // namespace
