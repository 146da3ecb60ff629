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

// What XML cannot hold is repaired, and the quick test of a text that needs no repair (taken
// for nearly every text of a set) agrees with the repair on every kind of byte: plain ASCII,
// Polish letters, the control characters XML holds and those it does not, DEL, malformed and
// overlong sequences, surrogates and the non-characters U+FFFE and U+FFFF.
TEST(Tekst, TekstXmlIJegoSzybkaProba) {
  struct Przypadek {
    const char* tekst;
    const char* xml;
    bool utf8;
  };
  for (const auto& [tekst, xml, utf8] : std::initializer_list<Przypadek>{
           {"", "", true},
           {"1234.56", "1234.56", true},
           {"Zażółć gęślą jaźń 😀", "Zażółć gęślą jaźń 😀", true},
           {"a\tb\nc\rd", "a\tb\nc\rd", true},
           {"a\x7f" "b", "a\x7f" "b", true},
           {"a\vb\fc\x01", "abc", true},
           {"a\xC5", "a\uFFFD", false},
           {"\xFF" "b", "\uFFFD" "b", false},
           {"\xC0\xAF", "\uFFFD\uFFFD", false},
           {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", false},
           {"x\uFFFEy\uFFFF", "xy", true},
           {"\uFFFD", "\uFFFD", true}}) {
    EXPECT_EQ(qv::TekstXml(tekst), xml) << tekst;
    EXPECT_EQ(qv::TekstXmlBezZmian(tekst), std::string_view(tekst) == xml) << tekst;
    EXPECT_EQ(qv::PoprawnyUtf8(tekst), utf8) << tekst;
  }
}

// The quick test of a field's text, eight bytes at a time: any one byte outside U+0020 to
// U+007E (DEL and every byte of a UTF-8 sequence among them), at any place of a word of eight
// or of the bytes after the last whole word, makes the text other than printable ASCII.
TEST(Tekst, DrukowalneAsciiBajtPoBajcie) {
  EXPECT_TRUE(qv::DrukowalneAscii(""));
  EXPECT_FALSE(qv::DrukowalneAscii("Zażółć"));
  for (std::size_t dlugosc : {1u, 7u, 8u, 9u, 17u})
    for (std::size_t gdzie = 0; gdzie < dlugosc; ++gdzie)
      for (int b = 0; b < 256; ++b) {
        std::string t(dlugosc, '~');
        t[gdzie] = static_cast<char>(b);
        ASSERT_EQ(qv::DrukowalneAscii(t), b >= 0x20 && b <= 0x7E) << "bajt " << b << " na miejscu " << gdzie << " z " << dlugosc;
      }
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
