/*
 * Checks the PESEL functions against tables of literal numbers, with the date, sex and checksum
 * judged independently of one another.
 */
#include "lib/basics/PESEL.h"

#include <gtest/gtest.h>

using qv::Data;

namespace qv {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Data.
void PrintTo(const Data& d, std::ostream* os) { *os << (d.pusta() ? "(pusta)" : d.tekst()); }
}  // namespace qv
using vivevodo::PESEL;

namespace {

// Blanks and hyphens are removed first; unless exactly 11 characters remain, the answer is empty.
TEST(PESEL, Normalizuj) {
  struct {
    const char* numer;
    const char* wynik;
  } przypadki[] = {
      {"440514-013 59", "44051401359"}, {" 4405 1401 359 ", "44051401359"},
      {"4405140135", ""},               {"440514013591", ""},
      {"99999999999", ""},              {"99-999-999-999", ""},
      {"44O514O1359", "44O514O1359"},   // letters stay
      {"44051401358", "44051401358"},   // the check digit is not tested
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PESEL::normalizuj(p.numer), p.wynik) << p.numer;
}

// Only the first six characters matter. The month carries the century: 81-92 is 1800, 1-12 is
// 1900, then 21, 41 and 61 start 2000, 2100 and 2200. So 022703 has month 27 - 20 = 7 in 2002.
TEST(PESEL, Data) {
  struct {
    const char* numer;
    Data wynik;
  } przypadki[] = {
      {"850101", Data::utworz(1985, 1, 1)},      {"022703", Data::utworz(2002, 7, 3)},
      {"998115", Data::utworz(1899, 1, 15)},     {"004101", Data::utworz(2100, 1, 1)},
      {"006101", Data::utworz(2200, 1, 1)},      {"44051401359", Data::utworz(1944, 5, 14)},
      {"02270312345", Data::utworz(2002, 7, 3)}, {"8501011", Data::utworz(1985, 1, 1)},
      {"000229", Data::utworz(1900, 2, 29)},     {"002229", Data::utworz(2000, 2, 29)},
      {"", Data{}},  {"   ", Data{}},  {"85010", Data{}},
      {"851301", Data{}}, {"851901", Data{}}, {"852001", Data{}}, {"854001", Data{}},
      {"856001", Data{}}, {"858001", Data{}}, {"850100", Data{}}, {"850132", Data{}},
      // Pairs are read as numbers, not as digits: "ab" is 0, "1." is 1, ".5" is no whole number.
      {"ab0101", Data::utworz(1900, 1, 1)}, {"1.0101", Data::utworz(1901, 1, 1)}, {".50101", Data{}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PESEL::data(p.numer), p.wynik) << p.numer;
  EXPECT_EQ(PESEL::data(), Data{});
  EXPECT_EQ(PESEL::data("zażółć"), Data{});
}

// The tenth digit decides, odd for M and even for K, once the length is exactly 11. A wrong check
// digit does not matter here.
TEST(PESEL, Plec) {
  EXPECT_EQ(PESEL::plec("44051401359"), "M");
  EXPECT_EQ(PESEL::plec("44051401369"), "K");
  EXPECT_EQ(PESEL::plec("44051401309"), "K");
  EXPECT_EQ(PESEL::plec("440514013X9"), " ");
  EXPECT_EQ(PESEL::plec("4405140135"), " ");
  EXPECT_EQ(PESEL::plec("440514013590"), " ");
  EXPECT_EQ(PESEL::plec(""), " ");
  EXPECT_EQ(PESEL::plec(), " ");
  EXPECT_EQ(PESEL::plec("99999999999"), "M");
}

TEST(PESEL, Crc) {
  EXPECT_TRUE(PESEL::crc("44051401359"));
  EXPECT_FALSE(PESEL::crc("44051401358"));
  // A weighted sum of 0 must give control digit 0, not 10.
  EXPECT_TRUE(PESEL::crc("00000000000"));
  EXPECT_FALSE(PESEL::crc("99999999999"));
  EXPECT_TRUE(PESEL::crc("99999999994"));  // the control value of nine nines is 4
  // Unlike the NIP checksum, this one does not strip hyphens.
  EXPECT_FALSE(PESEL::crc("440514-01359"));
  EXPECT_FALSE(PESEL::crc("4405140135"));
  EXPECT_FALSE(PESEL::crc("440514013590"));
  EXPECT_FALSE(PESEL::crc(""));
}

}  // namespace
