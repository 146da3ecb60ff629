/*
 * Converts text between code page 852 and UTF-8, with one table of 128 code points serving both
 * directions. Decoding indexes the table by byte; encoding searches it and turns the index back
 * into a byte. NaZnaki and ZZnakow handle the UTF-8 side through UTF-32. Of the two encoders, one
 * substitutes a question mark for what the page lacks, the other refuses the text and reports
 * those characters.
 */
#include "platform/core/StronaKodowa852.h"

#include <array>
#include <cstdint>

#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Unicode code points of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kGorna = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

}  // namespace

std::string Cp852NaUtf8(std::string_view cp852) {
  std::u32string znaki;
  znaki.reserve(cp852.size());
  for (char z : cp852) {
    // Plain char may be signed, so without the cast a high byte could be negative and pass the
    // ASCII test. Byte 0xA5 gives index 0x25, which holds U+0105.
    auto b = static_cast<unsigned char>(z);
    znaki += b < 0x80 ? char32_t{b} : char32_t{kGorna[b - 0x80]};
  }
  return ZZnakow(znaki);
}

namespace {

// The byte of the character in the code page, or 0 when it has none.
char Bajt852(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // U+0142 stands at index 8, so it becomes byte 0x88.
  for (std::size_t k = 0; k < kGorna.size(); ++k)
    if (kGorna[k] == c) return static_cast<char>(0x80 + k);
  return 0;
}

std::string_view Typograficzny(char32_t c) {
  switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: return "-";
    case 0x2026: return "...";
    default: return {};
  }
}

}  // namespace

std::string Utf8NaCp852(std::string_view utf8) {
  std::string w;
  w.reserve(utf8.size());
  for (char32_t c : NaZnaki(utf8)) {
    const char b = c == 0 ? '\0' : Bajt852(c);
    // The zero test on c tells a real NUL, which is kept, from the 0 that means no byte was found.
    w += b != 0 || c == 0 ? b : '?';
  }
  return w;
}

std::optional<std::string> Utf8NaCp852Dokladnie(std::string_view utf8, std::string* brakujace) {
  std::string w;
  std::u32string zle;
  w.reserve(utf8.size());
  // A malformed byte reads as U+FFFD, which the code page lacks as well.
  for (char32_t c : NaZnaki(utf8)) {
    if (c == 0) {
      w += '\0';
    } else if (const char b = Bajt852(c); b != 0) {
      w += b;
    } else if (const std::string_view t = Typograficzny(c); !t.empty()) {
      // The reserved size still suffices: the ellipsis takes three bytes in UTF-8 too.
      w += t;
    } else if (zle.find(c) == std::u32string::npos) {
      zle += c;
    }
  }
  if (zle.empty()) return w;
  // Written only on refusal; on success the caller's string stays untouched.
  if (brakujace) *brakujace = ZZnakow(zle);
  return std::nullopt;
}

}  // namespace qv
