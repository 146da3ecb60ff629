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

// What the one rule takes out, by the character and by what it stands on: a combining mark is
// kept on a letter and taken out where it stands on none.
TEST(Unikod, ZnakiUsuwaneIZnakiLaczaceBezLitery) {
  struct P {
    std::string tekst;
    std::u32string znaki;
  };
  for (const auto& [tekst, znaki] : std::vector<P>{
           {"Nowak", U""},
           {"Żółć-Łęcka", U""},
           {"Ze\u0328bala", U""},                          // a decomposed letter is a letter
           {"Zielin\u0301\u0328ska", U""},                 // marks stacked on one
           {"Nowak\u202E", U"\u202E"},                      // right-to-left override
           {"No\u200Bwak", U"\u200B"},                      // zero-width space
           {"\u200C\u200D\u2060X", U"\u200C\u200D\u2060"},  // non-joiner, joiner, word joiner
           {"\uFEFFNowak", U"\uFEFF"},                      // byte-order mark
           {"\u0301Nowak", U"\u0301"},                      // a mark at the start
           {"Jan \u0328Nowak", U"\u0328"},                  // after a blank
           {"Jan\u00A0\u0301\u0301", U"\u00A0\u0301\u0301"},  // after a space of another kind, twice
           {"\u202E\u0301", U"\u202E\u0301"},               // after a format character
           {"Jan\t\u0301", U"\t\u0301"},                    // after a control character
           {"Jan\x7FNowak", U"\u007F"},                     // DEL
           {"Jan\u0085\u009FNowak", U"\u0085\u009F"},        // C1 controls
           {"東京", U""},
       })
    EXPECT_EQ(ZnakiUsuwane(tekst), znaki) << tekst;
  // A line break kept in a text of several lines carries no mark either.
  EXPECT_EQ(ZnakiUsuwane("Jan\r\n\u0301Nowak", true), U"\u0301");
  EXPECT_EQ(KodyZnakow(U"\u202E\u200B\u202E"), "U+202E, U+200B");
}

// The text is then in its composed form, and the composition is named as the removals are.
TEST(Unikod, OczyscTekstSkladaLitery) {
  const TekstOczyszczony z = OczyscTekst("Zielin\u0301ska");
  EXPECT_EQ(z.tekst, "Zielińska");
  EXPECT_TRUE(z.usuniete.empty());
  EXPECT_EQ(z.zlozone, U"\u0301");
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "Zielin\u0301ska", z),
            "nazwisko: \u201eZielin\u0301ska\u201d zapisano ze znakami łączącymi zapisanymi osobno od swoich liter "
            "(U+0301); złożono je z literami w jeden znak, przyjęto \u201eZielińska\u201d");
  const TekstOczyszczony oba = OczyscTekst("\u0301Zielin\u0301ska\u00A0");
  EXPECT_EQ(oba.tekst, "Zielińska ");
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "\u0301Zielin\u0301ska\u00A0", oba, "wklejono"),
            "nazwisko: \u201e\u0301Zielin\u0301ska\u00A0\u201d wklejono ze spacjami innymi niż zwykła (U+00A0) i znakami "
            "łączącymi, które nie stoją na żadnej literze (U+0301) i znakami łączącymi zapisanymi osobno od swoich liter "
            "(U+0301); usunięto je, a spacje innego rodzaju zastąpiono zwykłą, a znaki łączące złożono z literami, "
            "przyjęto \u201eZielińska \u201d");
  EXPECT_FALSE(OczyscTekst("Zielińska").zmieniony());
  // Such an account is told apart from a reader's account of damage.
  for (const char* t : {"Zo\tfia", "Zie\u00A0lińska", "Zielin\u0301ska", "\u200BZie\u00A0lin\u0301ska"})
    EXPECT_TRUE(JestOpisemOczyszczenia(OpisOczyszczenia("nazwisko", t, OczyscTekst(t)))) << t;
  for (const char* t : {"Pit-37, pozycja 52: \u201e1\u24002500.00\u201d zapisano ze znakami sterującymi (U+0000); pole "
                        "pozostawiono puste",
                        "Pit-37, pozycja 52: pole podano dwa razy (\u201e1.00\u201d i \u201e2.00\u201d); przyjęto \u201e2.00\u201d",
                        ""})
    EXPECT_FALSE(JestOpisemOczyszczenia(t)) << t;
}

// The one rule of a text of one line: C0 (tab and line breaks too), DEL, C1, the line and
// paragraph separators, what XML cannot hold and the format characters nobody sees are removed,
// a space of another kind becomes a plain one, and each is named; everything else stays,
// and a malformed byte becomes U+FFFD without being named. A field of several lines keeps CR
// and LF.
TEST(Unikod, OczyscTekst) {
  const std::string zly = "Zi\xC4la";
  for (const auto& [tekst, znaki, bez, wieleLinii] :
       std::vector<std::tuple<std::string, std::u32string, std::string, bool>>{
           {"Zielińska", U"", "Zielińska", false},
           {"Zie\tli\r\nńska", U"\t\r\n", "Zielińska", false},
           {"Zie\tli\r\nńska", U"\t", "Zieli\r\nńska", true},
           {std::string("a\0b\x07\x1B", 5), std::u32string(U"\0\a\x1B", 3), "ab", false},
           {"a\x7F\u0085\u009Fb", U"\u007F\u0085\u009F", "ab", false},
           // What nobody sees goes; a space of another kind is the space it stands for.
           {"Zie\u00A0lińska", U"\u00A0", "Zie lińska", false},
           {"\uFEFFZie\u200Blińska\u00AD", U"\uFEFF\u200B\u00AD", "Zielińska", false},
           {"1\u202F000\u2009zł\u3000", U"\u202F\u2009\u3000", "1 000 zł ", false},
           {"Zo\u2028fia\u2029", U"\u2028\u2029", "Zofia", true},
           {"a\uFFFEb\uFFFF", U"\uFFFE\uFFFF", "ab", false},
           {zly + "\t", U"\t", "Zi\uFFFDla", false},
       }) {
    const TekstOczyszczony w = OczyscTekst(tekst, wieleLinii);
    EXPECT_EQ(w.usuniete, znaki) << tekst;
    EXPECT_EQ(w.tekst, bez) << tekst;
  }
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "Zo\tfia\u2028", OczyscTekst("Zo\tfia\u2028"), "wklejono"),
            "nazwisko: \u201eZo\u2409fia<separator wierszy>\u201d wklejono ze znakami sterującymi (U+0009, U+2028); usunięto je, "
            "przyjęto \u201eZofia\u201d");
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "Zie\u00A0li\u200Bńska", OczyscTekst("Zie\u00A0li\u200Bńska")),
            "nazwisko: \u201eZie\u00A0li<znak o zerowej szerokości>ńska\u201d zapisano ze znakami niewidocznymi (U+200B) i spacjami innymi niż "
            "zwykła (U+00A0); usunięto je, a spacje innego rodzaju zastąpiono zwykłą, przyjęto \u201eZie lińska\u201d");
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "Zie\u00A0lińska", OczyscTekst("Zie\u00A0lińska")),
            "nazwisko: \u201eZie\u00A0lińska\u201d zapisano ze spacjami innymi niż zwykła (U+00A0); zastąpiono je zwykłą "
            "spacją, przyjęto \u201eZie lińska\u201d");
  EXPECT_EQ(OpisOczyszczenia("nazwisko", "Zofia", OczyscTekst("Zofia")), "");
  EXPECT_EQ(KodyZnakow(U"\U0001F60A\u1F60"), "U+1F60A, U+1F60");
}

// A character with no picture stands in a message by its name, never by the replacement
// character, which is the mark of bytes that were no text.
TEST(Unikod, WidocznyNazywaZnakiBezObrazu) {
  for (const auto& [tekst, widoczny] : std::vector<std::pair<std::string, std::string>>{
           {"Zie\u200Blińska", "Zie<znak o zerowej szerokości>lińska"},
           {"\uFEFFNowak\u202E", "<znacznik kolejności bajtów>Nowak<znak zmiany kierunku tekstu>"},
           {"No\u00ADwak\u0085", "No<miękki dywiz>wak<znak sterujący U+0085>"},
           {"a\uFFFEb\u2061", "a<znak spoza XML U+FFFE>b<znak niewidoczny U+2061>"},
           {"Zie\u00A0li\tńska", "Zie\u00A0li\u2409ńska"},
           {std::string("Kowal\xFFski"), "Kowal\uFFFDski"}})
    EXPECT_EQ(Widoczny(tekst), widoczny) << tekst;
}

// Bytes that are no text are refused at a paste, never kept as replacement characters: a lone
// surrogate as its three bytes, the replacement characters another program's reader put for
// them, a byte cut off.
TEST(Unikod, OdmowaBajtowNieTekstu) {
  for (const std::string& t : {std::string("NOW\xED\xA0\x80" "AKOWSKA"), std::string("NOW\uFFFD\uFFFD\uFFFDAKOWSKA"),
                              std::string("NOWAKOWSK\xC4")}) {
    const auto o = OdmowaBajtowNieTekstu("Nazwisko", t);
    ASSERT_TRUE(o) << t;
    EXPECT_EQ(o->rfind("Nazwisko: wklejony tekst \u201eNOW", 0), 0u) << *o;
    EXPECT_NE(o->find("zawiera bajty, które nie są tekstem (pokazane jako \u201e\uFFFD\u201d); nie wklejono go"),
              std::string::npos)
        << *o;
  }
  for (const char* t : {"NOWAKOWSKA", "Zie\u00A0lińska", "Zo\tfia", ""}) EXPECT_FALSE(OdmowaBajtowNieTekstu("", t)) << t;
  EXPECT_EQ(OdmowaBajtowNieTekstu("", "a\uFFFD")->rfind("Wklejony tekst \u201ea\uFFFD\u201d", 0), 0u);
}

}  // namespace
}  // namespace qv
