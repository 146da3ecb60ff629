// The JSON reader: values, numbers kept as written, and the texts it refuses.

#include <gtest/gtest.h>

#include "platform/core/Json.h"

namespace qv {
namespace {

// A number's text stays as written, so 0.011741 and -1.5E+3 never pass through binary floating
// point here.
TEST(Json, WartosciISciezki) {
  auto d = CzytajJson(R"( {"rates":[{"no":"001/A","mid":0.011741}],"t":true,"n":null,"s":"Z\u0142oty \"x\"\n","e":-1.5E+3} )");
  ASSERT_TRUE(d);
  const WezelJson* r = d->wybierz("/rates");
  ASSERT_TRUE(r && r->jestTablica());
  ASSERT_EQ(1u, r->dzieci().size());
  EXPECT_EQ("001/A", r->dzieci()[0].pole("no")->tekst());
  EXPECT_EQ("0.011741", r->dzieci()[0].pole("mid")->tekst());
  EXPECT_EQ(WezelJson::Rodzaj::Liczba, r->dzieci()[0].pole("mid")->rodzaj());
  EXPECT_TRUE(d->pole("t")->logiczna());
  EXPECT_EQ(WezelJson::Rodzaj::Null, d->pole("n")->rodzaj());
  EXPECT_EQ("Złoty \"x\"\n", d->pole("s")->tekst());
  EXPECT_EQ("-1.5E+3", d->pole("e")->tekst());
  // The array holds an object with "no", but the path names no element, so nothing is found.
  EXPECT_EQ(nullptr, d->wybierz("/rates/no"));
  EXPECT_EQ(nullptr, d->wybierz("/brak"));
  // The surrogate pair joins into one code point: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four
  // bytes in UTF-8.
  EXPECT_EQ("\xF0\x9F\x98\x80", CzytajJson(R"("\ud83d\ude00")")->tekst());
}

TEST(Json, OdrzucaTekstyNiebedaceJednaWartoscia) {
  std::string glebokie(200, '[');
  // Among these are a lone surrogate, a raw control byte, and 0xC3 followed by 0x28, which is no
  // UTF-8 continuation byte.
  for (const char* t : {"", "{", "{\"a\":}", "[1,]", "01", "1.", "-", "\"a", "\"\\x\"", "\"\\ud800\"", "{} x",
                        "tru", "\"\x01\"", "\"\xC3\x28\"", "{\"a\" 1}", "[1 2]", "NaN"})
    EXPECT_FALSE(CzytajJson(t)) << t;
  std::string blad;
  EXPECT_FALSE(CzytajJson(glebokie, &blad));
  EXPECT_FALSE(blad.empty());
}

}  // namespace
}  // namespace qv
