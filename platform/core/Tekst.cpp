/*
 * Decodes, checks and rewrites UTF-8 text. A single decoder, dekoduj, sits under the character
 * walk, the well-formedness test and the XML filters, so they agree on what is malformed. Letter
 * mapping goes to UTF-32 and back through NaZnaki and ZZnakow, while trimming, replacing and
 * padding work on the bytes directly.
 */
#include "platform/core/Tekst.h"

#include "platform/core/Liczba.h"

namespace qv {

namespace {
bool bialy(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

namespace {

// Lies outside Unicode, so no decoded character can equal it. U+FFFD would not do as the marker,
// since well-formed text may hold it.
constexpr char32_t kZly = 0xFFFFFFFF;

// The character at byte i, or kZly for a malformed sequence (i then moved by one byte).
char32_t dekoduj(std::string_view t, std::size_t& i) {
  // Reads without a bounds check, so i must be below t.size() on entry.
  const auto b = static_cast<unsigned char>(t[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  // Number of continuation bytes the lead byte calls for. C0 and C1 could only start overlong
  // forms, F5 and above would pass U+10FFFF, and 80 to BF cannot lead; these get -1.
  const int dalszych = b >= 0xC2 && b < 0xE0 ? 1 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xF0 && b < 0xF5 ? 3 : -1;
  // The shift leaves just the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for one,
  // two and three followers. For C5 82 the lead gives 5, and (5 << 6) | 2 is U+0142.
  char32_t c = dalszych < 0 ? 0 : b & (0x3F >> dalszych);
  bool dobry = dalszych >= 0;
  for (int k = 1; dobry && k <= dalszych; ++k) {
    const std::size_t j = i + static_cast<std::size_t>(k);
    // The length test must come first, as a sequence may be cut off by the end of the text.
    if (j >= t.size() || (static_cast<unsigned char>(t[j]) & 0xC0) != 0x80)
      dobry = false;
    else
      c = (c << 6) | (static_cast<unsigned char>(t[j]) & 0x3F);
  }
  // No overlong forms, no surrogates, nothing beyond Unicode.
  if (dobry && ((dalszych == 2 && c < 0x800) || (dalszych == 3 && c < 0x10000) || c > 0x10FFFF ||
                (c >= 0xD800 && c <= 0xDFFF)))
    dobry = false;
  if (!dobry) {
    // Moving one byte, not the whole expected length, keeps a good character that follows a broken
    // one: E2 82 41 reads as two bad bytes and then "A".
    ++i;
    return kZly;
  }
  i += static_cast<std::size_t>(dalszych) + 1;
  return c;
}

}  // namespace

char32_t ZnakUtf8(std::string_view t, std::size_t& i) {
  const char32_t c = dekoduj(t, i);
  return c == kZly ? U'\uFFFD' : c;
}

bool PoprawnyUtf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    // Plain ASCII, nearly every byte of a set's texts, is taken without decoding.
    if (static_cast<unsigned char>(t[i]) < 0x80) {
      ++i;
      continue;
    }
    if (dekoduj(t, i) == kZly) return false;
  }
  return true;
}

bool ZnakXml(char32_t c) {
  return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

bool TekstXmlBezZmian(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    // Printable ASCII, nearly every byte of a set's texts, is taken without decoding.
    if (const auto b = static_cast<unsigned char>(t[i]); b >= 0x20 && b < 0x80) {
      ++i;
      continue;
    }
    if (const char32_t c = dekoduj(t, i); c == kZly || !ZnakXml(c)) return false;
  }
  return true;
}

std::u32string ZnakiPominiete(std::string_view t) {
  std::u32string w;
  if (TekstXmlBezZmian(t)) return w;
  for (std::size_t i = 0; i < t.size();)
    if (const char32_t c = dekoduj(t, i); c != kZly && !ZnakXml(c)) w += c;
  return w;
}

std::string TekstXml(std::string_view t) {
  if (TekstXmlBezZmian(t)) return std::string(t);
  std::string w;
  bool zmiana = false;
  for (std::size_t i = 0; i < t.size();) {
    // Start of the character, kept because dekoduj moves i; od to i is then its exact source
    // bytes.
    const std::size_t od = i;
    const char32_t c = dekoduj(t, i);
    if (c != kZly && ZnakXml(c)) {
      if (zmiana) w.append(t.substr(od, i - od));
      continue;
    }
    if (!zmiana) {
      // Copying begins at the first change, with everything before it taken over at once. For "a",
      // a vertical tab, "b", w becomes "a" here and the later "b" is appended, giving "ab".
      w.assign(t.substr(0, od));
      zmiana = true;
    }
    if (c == kZly) w += "\xEF\xBF\xBD";
  }
  return zmiana ? w : std::string(t);
}

std::u32string NaZnaki(std::string_view t) {
  std::u32string w;
  // An upper bound, since each character consumes at least one byte.
  w.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) w += ZnakUtf8(t, i);
  return w;
}

std::string ZZnakow(std::u32string_view znaki) {
  std::string w;
  w.reserve(znaki.size());
  for (char32_t c : znaki) {
    if (c < 0x80) {
      w += static_cast<char>(c);
    } else if (c < 0x800) {
      // The lead byte carries the high bits and each following byte six more: U+0105 becomes C4
      // 85.
      w += static_cast<char>(0xC0 | (c >> 6));
      w += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      w += static_cast<char>(0xE0 | (c >> 12));
      w += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      w += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      w += static_cast<char>(0xF0 | (c >> 18));
      w += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      w += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      w += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return w;
}

std::size_t LiczbaZnakow(std::string_view t) {
  // Counts the bytes that are not continuation bytes, without decoding: "Łódź" is 7 bytes and 4
  // characters.
  std::size_t n = 0;
  for (char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

bool Pusty(std::string_view t) { return ObetnijLewo(t).empty(); }

std::string_view ObetnijLewo(std::string_view t) {
  while (!t.empty() && bialy(t.front())) t.remove_prefix(1);
  // The result is a view into the caller's text and is valid only as long as those bytes are.
  return t;
}

std::string_view ObetnijPrawo(std::string_view t) {
  while (!t.empty() && bialy(t.back())) t.remove_suffix(1);
  return t;
}

std::string_view Obetnij(std::string_view t) { return ObetnijPrawo(ObetnijLewo(t)); }

std::string UsunZnak(std::string_view t, char znak) {
  std::string w;
  w.reserve(t.size());
  for (char c : t)
    if (c != znak) w += c;
  return w;
}

std::string Zamien(std::string_view t, std::string_view co, std::string_view czym) {
  // An empty pattern matches everywhere with length zero, so the loop below would never advance.
  if (co.empty()) return std::string(t);
  std::string w;
  std::size_t i = 0;
  // The search resumes after the match in the source, so inserted text is not searched again:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (std::size_t j; (j = t.find(co, i)) != std::string_view::npos; i = j + co.size()) {
    w.append(t.substr(i, j - i));
    w.append(czym);
  }
  w.append(t.substr(i));
  return w;
}

namespace {
char32_t wielka(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // U+00F7 is the division sign, in the middle of the letters and without a case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // Here capitals are even and their small letters follow at odd values: U+0105 becomes U+0104.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
  // In these ranges the parity is reversed, capitals being odd: U+0142 becomes U+0141. U+0138,
  // U+0149 and U+0178 lie between the ranges and stay unchanged.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  return c;
}
}  // namespace

std::string WielkieLitery(std::string_view t) {
  std::u32string z = NaZnaki(t);
  for (char32_t& c : z) c = wielka(c);
  return ZZnakow(z);
}

bool RowneBezWielkosciLiter(std::string_view a, std::string_view b) { return WielkieLitery(a) == WielkieLitery(b); }

std::string BEZPOLSKICHZNAKOW(std::string_view t) {
  // The two strings are matched by index, so they must keep the same length and order.
  static constexpr std::u32string_view polskie = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  static constexpr std::u32string_view zwykle = U"acelnoszzACELNOSZZ";
  std::u32string z = NaZnaki(t);
  for (char32_t& c : z)
    if (auto i = polskie.find(c); i != std::u32string_view::npos) c = zwykle[i];
  return ZZnakow(z);
}

bool STARTSWITH(std::string_view t, std::string_view poczatek) { return t.starts_with(poczatek); }
bool ENDSWITH(std::string_view t, std::string_view koniec) { return t.ends_with(koniec); }

std::string FILL(std::string_view t, int szerokosc) {
  // Widths count characters, not bytes: a Polish letter is one character of the field.
  int znakow = 0;
  std::size_t i = 0;
  // Each pass takes a whole character with its continuation bytes, so a cut never splits a letter:
  // "Łódź" at width 3 keeps the 5 bytes of "Łód". A zero or negative width gives an empty text.
  while (i < t.size() && znakow < szerokosc) {
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    ++znakow;
  }
  std::string w(t.substr(0, i));
  if (znakow < szerokosc) w.append(static_cast<std::size_t>(szerokosc - znakow), ' ');
  return w;
}

}  // namespace qv

namespace qv {
std::string FILL(const Liczba& n, int szerokosc) { return FILL(n.tekst(), szerokosc); }

std::string NaSzerokosc(int n, int szerokosc) {
  std::string t = std::to_string(n);
  // Compared as int so that a negative width counts as small rather than wrapping to a huge
  // unsigned value. The minus sign takes up width: -5 in 4 gets two blanks.
  if (static_cast<int>(t.size()) < szerokosc) t.insert(0, static_cast<std::size_t>(szerokosc) - t.size(), ' ');
  return t;
}
}  // namespace qv
