#pragma once
// Text helpers of the utility library that the business code shares.

#include <string>
#include <string_view>

namespace qv {

class Liczba;

// UTF-8 text as characters (code points) and back; a malformed byte reads as U+FFFD.
std::u32string NaZnaki(std::string_view utf8);
std::string ZZnakow(std::u32string_view znaki);
std::size_t LiczbaZnakow(std::string_view utf8);
// The character that starts at byte `i` of UTF-8 text, `i` moved past it. A malformed
// sequence (a stray or cut-short byte, an overlong form, a surrogate, a value beyond U+10FFFF)
// reads as U+FFFD and moves `i` by one byte.
char32_t ZnakUtf8(std::string_view utf8, std::size_t& i);
// True when the whole text is well-formed UTF-8 by the rules above.
bool PoprawnyUtf8(std::string_view t);
// True when every byte is printable ASCII (U+0020 to U+007E): a text no rule of a set's texts
// changes. Inline, one comparison a byte: it runs over the text of every field a set reads,
// most of them a few bytes long.
inline bool DrukowalneAscii(std::string_view t) {
  for (const char z : t)
    if (static_cast<unsigned>(static_cast<unsigned char>(z)) - 0x20u > 0x7Eu - 0x20u) return false;
  return true;
}

// Whether XML 1.0 can hold the character: tab, line feed, carriage return and U+0020 to
// U+10FFFF without the surrogates, U+FFFE and U+FFFF.
bool ZnakXml(char32_t c);
// The text as XML 1.0 can hold it: every malformed UTF-8 sequence becomes U+FFFD and every
// character XML cannot hold (the other control characters above all, as a vertical tab or a
// form feed pasted from a word processor) is dropped. A text that XML holds comes back as it is.
std::string TekstXml(std::string_view t);
// Whether TekstXml gives the text back as it is: well-formed UTF-8 holding only characters XML
// can hold.
bool TekstXmlBezZmian(std::string_view t);
// The characters TekstXml drops from the text (those XML cannot hold), in order; a malformed
// byte is replaced, not dropped, and is not among them.
std::u32string ZnakiPominiete(std::string_view t);

// True for the empty text and for a text of blanks only (spaces, tabs, line ends).
bool Pusty(std::string_view t);

std::string_view ObetnijLewo(std::string_view t);
std::string_view ObetnijPrawo(std::string_view t);
std::string_view Obetnij(std::string_view t);

// The text without any occurrence of `znak`.
std::string UsunZnak(std::string_view t, char znak);

// Every occurrence of `co` replaced by `czym`.
std::string Zamien(std::string_view t, std::string_view co, std::string_view czym);

bool STARTSWITH(std::string_view t, std::string_view poczatek);
bool ENDSWITH(std::string_view t, std::string_view koniec);

// Upper case of ASCII and of the Latin letters of Unicode's first blocks (the Polish ones
// among them); other characters unchanged.
std::string WielkieLitery(std::string_view t);
// The same text whatever the case of its letters, the Polish ones among them ("Wójcik" and
// "WÓJCIK"): a name written in capitals, as the returns print it, names the same person.
bool RowneBezWielkosciLiter(std::string_view a, std::string_view b);

// The text with the Polish letters made plain ("Łódź" -> "Lodz").
std::string BEZPOLSKICHZNAKOW(std::string_view t);

// The text brought to exactly `szerokosc` characters (UTF-8 characters, not bytes): padded
// with blanks on the right, or cut to its first `szerokosc` characters.
std::string FILL(std::string_view t, int szerokosc);
// A number as its exact text ("12.5"), brought to the width the same way.
std::string FILL(const Liczba& n, int szerokosc);

// A whole number right-aligned in `szerokosc` characters (" 1", "11"); a longer one whole.
std::string NaSzerokosc(int n, int szerokosc);

}  // namespace qv
