#include "platform/core/Tekst.h"

#include "platform/core/Liczba.h"

#include <gtest/gtest.h>

namespace {

TEST(Tekst, FillLiczyZnakiNieBajty) {
  EXPECT_EQ(qv::FILL("123", 5), "123  ");
  EXPECT_EQ(qv::FILL("1234567", 5), "12345");
  EXPECT_EQ(qv::FILL("", 3), "   ");
  EXPECT_EQ(qv::FILL("Łódź", 6), "Łódź  ");
  EXPECT_EQ(qv::FILL("Łódź", 2), "Łó");
  EXPECT_EQ(qv::FILL("abc", -1), "");
  EXPECT_EQ(qv::FILL(qv::Liczba::z("12.50"), 6), "12.5  ");
}

TEST(Tekst, PustyIObcinanie) {
  EXPECT_TRUE(qv::Pusty(""));
  EXPECT_TRUE(qv::Pusty(" \t\r\n"));
  EXPECT_FALSE(qv::Pusty(" a "));
  EXPECT_EQ(qv::Obetnij("  a b  "), "a b");
  EXPECT_EQ(qv::UsunZnak("12-34-5", '-'), "12345");
  EXPECT_EQ(qv::Zamien("a--b--", "--", "+"), "a+b+");
  EXPECT_TRUE(qv::STARTSWITH("PL123", "PL"));
  EXPECT_FALSE(qv::STARTSWITH("pl123", "PL"));
  EXPECT_TRUE(qv::ENDSWITH("plik.pit", ".pit"));
}

TEST(Tekst, ZnakiUtf8) {
  EXPECT_EQ(qv::LiczbaZnakow("zażółć"), 6u);
  EXPECT_EQ(qv::ZZnakow(qv::NaZnaki("zażółć 😀")), "zażółć 😀");
  // Malformed bytes read as one replacement character each and never run past the end.
  EXPECT_EQ(qv::NaZnaki("a\xC5"), std::u32string(U"a\uFFFD"));
  EXPECT_EQ(qv::NaZnaki("\xFF" "b"), std::u32string(U"\uFFFDb"));
}

}  // namespace

namespace {
TEST(Tekst, BezPolskichZnakow) {
  EXPECT_EQ(qv::BEZPOLSKICHZNAKOW("Zażółć gęślą jaźń ŁÓDŹ"), "Zazolc gesla jazn LODZ");
  EXPECT_EQ(qv::BEZPOLSKICHZNAKOW("ABC 123"), "ABC 123");
}
}  // namespace

namespace {
TEST(Tekst, WielkieLitery) {
  EXPECT_EQ(qv::WielkieLitery("Pierwszy Urząd Skarbowy Warszawa-Śródmieście"), "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
  EXPECT_EQ(qv::WielkieLitery("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
  EXPECT_EQ(qv::WielkieLitery("abc123_x"), "ABC123_X");
}
}  // namespace
