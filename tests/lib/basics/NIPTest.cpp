/*
 * Pins down NIP handling with literal inputs: the checksum, the cleaned form, and the comparison
 * and fixed-width key built on it.
 */
#include "lib/basics/NIP.h"

#include <gtest/gtest.h>

using vivevodo::NIP;

namespace {

// The weights are 6 5 7 2 3 4 5 6 7 and the remainder by 11 must equal the tenth digit: 1234563218
// gives 118, remainder 8. Blank or missing input passes.
TEST(NIP, Crc) {
  struct {
    std::optional<std::string_view> numer;
    bool wynik;
  } przypadki[] = {
      {"1234563218", true},     {"1234563219", false},  {"123-456-32-18", true}, {"123 456 32 18", true},
      {"PL1234563218", false},  {"123456321", false},   {"12345632180", false},  {"", true},
      {"   ", true},            {std::nullopt, true},
      {"1234567890", false},    // weighted sum leaves 10: no digit matches
      {"123456789X", false},
      {"A234563218", false},    // the letter counts as 0: the sum changes by 6
      {"A000000000", true},     // ... and here the remainder stays 0
  };
  for (const auto& p : przypadki) EXPECT_EQ(NIP::crc(p.numer), p.wynik) << p.numer.value_or("(brak)");
}

TEST(NIP, Normalizuj) {
  EXPECT_EQ(NIP::normalizuj("   "), std::optional<std::string>("   "));
  EXPECT_EQ(NIP::normalizuj(std::nullopt), std::nullopt);
  // Blanks and hyphens go, but PL is dropped only on request, in upper case and at the very start.
  EXPECT_EQ(NIP::normalizuj("PL 123-456-32-18"), "PL1234563218");
  EXPECT_EQ(NIP::normalizuj("PL 123-456-32-18", true), "1234563218");
  EXPECT_EQ(NIP::normalizuj("123PL4563218", true), "123PL4563218");
  EXPECT_EQ(NIP::normalizuj("pl1234563218", true), "pl1234563218");
  EXPECT_EQ(NIP::normalizuj("123.456/32"), "123.456/32");
}

TEST(NIP, TenSamIKlucz) {
  EXPECT_TRUE(NIP::tenSam("PL 123-456-32-18", "1234563218"));
  EXPECT_FALSE(NIP::tenSam("1234563218", "1234563219"));
  // Blank text is kept as passed, so the two differ.
  EXPECT_FALSE(NIP::tenSam("", "  "));
  EXPECT_TRUE(NIP::tenSam(std::nullopt, std::nullopt));
  EXPECT_EQ(NIP::klucz("123-456 32-18"), NIP::klucz("1234563218"));
  // Ten digits and seven blanks make 17 characters; longer input is cut there.
  EXPECT_EQ(NIP::klucz("1234563218"), "1234563218       ");
  EXPECT_NE(NIP::klucz("PL1234563218"), NIP::klucz("1234563218"));
  EXPECT_EQ(NIP::klucz("PL1234563218").size(), 17u);
  EXPECT_EQ(NIP::klucz("123456789012345678901"), "12345678901234567");
}

}  // namespace
