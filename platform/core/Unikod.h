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
// joiners, the word joiner, byte-order marks) and combining marks that stand on no letter (at
// the start, after a blank, a control character or a format character). Control characters
// are not among them: they have a rule of their own wherever a text is taken. Empty for a text
// without them.
std::u32string ZnakiNiewidoczne(std::string_view utf8);

// The characters as the user can read them, each once: "U+202E, U+200B".
std::string KodyZnakow(std::u32string_view znaki);

}  // namespace qv
