#pragma once
// Text as a user's system hands it over: the same letter composed or decomposed, and the
// characters a text can hold that nobody sees. Backed by ICU, the Unicode library the
// program's Qt already loads.

#include <string>
#include <string_view>

namespace qv {

// The text in Unicode's composed form (NFC): "e" followed by a combining ogonek becomes "ę",
// as text pasted from some systems arrives decomposed. Malformed UTF-8 comes back as it is.
std::string NFC(std::string_view utf8);

// The characters of the text that nobody sees in a field or on paper, though they are kept
// with it, in order: format characters (right-to-left overrides, zero-width spaces and
// joiners, the word joiner, byte-order marks), combining marks that stand on no letter (at
// the start, after a blank, a control character or a format character), and DEL and the C1
// controls (U+007F to U+009F), which no text has a use for. The C0 controls are not among
// them: tab and line breaks belong in a text of several lines, and the others XML cannot hold,
// so each has a rule of its own wherever a text is taken. Empty for a text without them.
std::u32string ZnakiNiewidoczne(std::string_view utf8);

// The control characters of a text of one line, in order: C0 (tab and line breaks included),
// DEL and C1 (U+0000 to U+001F, U+007F to U+009F). Empty for a text without them; a
// malformed byte is none of them.
std::u32string ZnakiSterujace(std::string_view utf8);
// The text without them; everything else, malformed bytes included, as it is.
std::string BezZnakowSterujacych(std::string_view utf8);
// Whether the character is one of them.
constexpr bool ZnakSterujacy(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters as the user can read them, each once: "U+202E, U+200B".
std::string KodyZnakow(std::u32string_view znaki);

}  // namespace qv
