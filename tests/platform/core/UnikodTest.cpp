#include "platform/core/Unikod.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace qv {
namespace {

TEST(Unikod, NFCSkladaLiteryRozlozone) {
  struct P {
    std::string wejscie, wynik;
  };
  for (const auto& [wejscie, wynik] : std::vector<P>{
           {"We\u0328gry", "Węgry"},
           {"URZA\u0328D SKARBOWY KRAKO\u0301W-PODGO\u0301RZE", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE"},
           {"Z\u0307o\u0301\u0142c\u0301", "Żółć"},
           {"Łódź", "Łódź"},                          // composed already
           {"Nowak", "Nowak"},                          // ASCII
           {"A\u030A", "\u00C5"},                       // beyond the Polish letters
           {"q\u0307\u0323", "q\u0323\u0307"},          // no composed form: the marks in canonical order
           {"\u0301abc", "\u0301abc"},                  // a mark on no letter stays
           {std::string("Kowal\xFFski"), std::string("Kowal\xFFski")},  // malformed: as it is
           {"", ""},
       })
    EXPECT_EQ(NFC(wejscie), wynik) << wejscie;
}

TEST(Unikod, ZnakiNiewidoczneNazwane) {
  struct P {
    std::string tekst;
    std::u32string znaki;
  };
  for (const auto& [tekst, znaki] : std::vector<P>{
           {"Nowak", U""},
           {"Żółć-Łęcka", U""},
           {"Ze\u0328bala", U""},                          // a decomposed letter is a letter
           {"Nowak\u202E", U"\u202E"},                      // right-to-left override
           {"No\u200Bwak", U"\u200B"},                      // zero-width space
           {"\u200C\u200D\u2060X", U"\u200C\u200D\u2060"},  // non-joiner, joiner, word joiner
           {"\uFEFFNowak", U"\uFEFF"},                      // byte-order mark
           {"\u0301Nowak", U"\u0301"},                      // a mark at the start
           {"Jan \u0328Nowak", U"\u0328"},                  // after a blank
           {"\u202E\u0301", U"\u202E\u0301"},               // after a format character
           {"Jan\t\u0301", U"\u0301"},                      // after a control character
           {"Jan\nNowak", U""},                             // tab and line breaks have their own rule
           {"Jan\x7FNowak", U"\u007F"},                     // DEL
           {"Jan\u0085\u009FNowak", U"\u0085\u009F"},        // C1 controls
           {"\x7F\u0301", U"\u007F\u0301"},                  // a mark after one
           {"東京", U""},
       })
    EXPECT_EQ(ZnakiNiewidoczne(tekst), znaki) << tekst;
  EXPECT_EQ(KodyZnakow(U"\u202E\u200B\u202E"), "U+202E, U+200B");
}

// The control characters of a text of one line: C0 (tab and line breaks too), DEL and C1,
// named and dropped; everything else, a malformed byte too, stays.
TEST(Unikod, ZnakiSterujace) {
  const std::string zly = "Zi\xC4la";
  for (const auto& [tekst, znaki, bez] : std::vector<std::tuple<std::string, std::u32string, std::string>>{
           {"Zielińska", U"", "Zielińska"},
           {"Zie\tli\r\nńska", U"\t\r\n", "Zielińska"},
           {std::string("a\0b\x07\x1B", 5), std::u32string(U"\0\a\x1B", 3), "ab"},
           {"a\x7F\u0085\u009F\u00A0b", U"\u007F\u0085\u009F", "a\u00A0b"},
           {zly + "\t", U"\t", zly},
       }) {
    EXPECT_EQ(ZnakiSterujace(tekst), znaki) << tekst;
    EXPECT_EQ(BezZnakowSterujacych(tekst), bez) << tekst;
  }
  EXPECT_EQ(KodyZnakow(U"\U0001F60A\u1F60"), "U+1F60A, U+1F60");
}

}  // namespace
}  // namespace qv
