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

// Whether the character is a control character: C0 (tab and line breaks included), DEL and C1
// (U+0000 to U+001F, U+007F to U+009F).
constexpr bool ZnakSterujacy(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The one rule for every text a set carries, on every path it comes in by (the set file, a
// paste, the persons of another set, the wizards): a text of one line holds no control
// character, no line or paragraph separator (U+2028, U+2029) and nothing XML cannot hold
// (U+FFFE, U+FFFF). Each such character would print otherwise than it went to the office, or
// not at all; it is removed, and whoever took the text names what was removed, so that the
// page and the e-declaration carry the same text. A field of several lines keeps its line
// breaks (CR and LF) for its own splitting. A malformed byte becomes U+FFFD (it stays in sight
// and the e-declaration names it) and is not among the removed.
bool ZnakUsuwanyZTekstu(char32_t c);
struct TekstOczyszczony {
  std::string tekst;
  std::u32string usuniete;  // in order, as they stood
};
TekstOczyszczony OczyscTekst(std::string_view utf8, bool wieleLinii = false);
// The characters that rule removes from the text, in order; empty for a clean text.
std::u32string ZnakiUsuwane(std::string_view utf8, bool wieleLinii = false);
// How a text cleaned by that rule is told: "<miejsce>: „Zie␉lińska” zapisano ze znakami
// sterującymi (U+0009); usunięto je, przyjęto „Zielińska”" (`jak` says how the text came:
// "zapisano", "wklejono"). Empty when nothing was removed.
std::string OpisOczyszczenia(std::string_view miejsce, std::string_view przed, const TekstOczyszczony& po,
                             std::string_view jak = "zapisano");
// A text with each control character shown by its picture ("1␀2500.00", "Zie␉lińska"; a C1
// control or a separator, which have none, and what XML cannot hold by U+FFFD), for a message.
std::string Widoczny(std::string_view utf8);
// A text as the user reads it in a message: quoted („…”), and cut after 40 characters.
std::string Cytat(std::string_view utf8);

// The characters as the user can read them, each once: "U+202E, U+200B".
std::string KodyZnakow(std::u32string_view znaki);

}  // namespace qv
