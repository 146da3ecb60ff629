#pragma once
// Text as a user's system hands it over: the same letter composed or decomposed, and the
// characters a text can hold that nobody sees. Backed by ICU, the Unicode library the
// program's Qt already loads.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The text in Unicode's composed form (NFC): "e" followed by a combining ogonek becomes "ę",
// as text pasted from some systems arrives decomposed. Malformed UTF-8 comes back as it is.
std::string NFC(std::string_view utf8);

// Whether the character is a control character: C0 (tab and line breaks included), DEL and C1
// (U+0000 to U+001F, U+007F to U+009F).
constexpr bool ZnakSterujacy(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The one rule for every text a set carries, on every path it comes in by (the set file, a
// paste, the persons of another set, the wizards): a text of one line holds no control
// character, no line or paragraph separator (U+2028, U+2029) and nothing XML cannot hold
// (U+FFFE, U+FFFF); nor a format character nobody sees (a zero-width space U+200B, a byte-order
// mark U+FEFF, a soft hyphen, a direction mark), nor a combining mark that stands on no letter
// (at the start, after a blank or after a character the rule removes), and a space of another
// kind (a no-break space U+00A0, a thin space) is a plain space. Each such character would
// print otherwise than it went to the office, or not at all, and a name the office compares
// would differ by it; it is removed (the space of another kind replaced). The text is then in
// Unicode's composed form (NFC): "n" followed by a combining acute (U+0301), as some systems
// write "ń", is the one letter, which the office compares with the name it holds. Whoever took
// the text names what was taken out or composed, so that the page and the e-declaration carry
// the same text. A field of several lines keeps its line breaks (CR and LF) for its own
// splitting. A malformed byte becomes U+FFFD (it stays in sight and the e-declaration names it)
// and is not among the removed.
enum class ZnakTekstu {
  Zwykly,       // kept as it is
  Sterujacy,    // removed: a control character, a separator, what XML cannot hold
  Niewidoczny,  // removed: a format character
  InnaSpacja,   // replaced by U+0020
  Laczacy,      // a combining mark: kept on a letter (composed with it), removed where it stands on none
};
// The kind of a character on its own (a combining mark's fate depends on what it stands on).
ZnakTekstu RodzajZnakuTekstu(char32_t c);
struct TekstOczyszczony {
  std::string tekst;
  std::u32string usuniete;  // removed or replaced, in order, as they stood
  std::u32string zlozone;   // the characters composition replaced (a combining mark joined to its letter)
  bool zmieniony() const { return !usuniete.empty() || !zlozone.empty(); }
};
TekstOczyszczony OczyscTekst(std::string_view utf8, bool wieleLinii = false);
// The characters that rule takes out of the text, in order; empty for a clean text (which
// composition may still change: OczyscTekst tells).
std::u32string ZnakiUsuwane(std::string_view utf8, bool wieleLinii = false);
// What the rule did, named by kind with the characters' codes, as the messages say it after
// "ze": "znakami sterującymi (U+0009)", "znakami niewidocznymi (U+200B, U+FEFF)", "spacjami
// innymi niż zwykła (U+00A0)", "znakami łączącymi, które nie stoją na żadnej literze (U+0301)",
// "znakami łączącymi zapisanymi osobno od swoich liter (U+0301)", joined by " i ".
std::string ZnakiWedlugRodzaju(const TekstOczyszczony& t);
// What was done with them: "usunięto je", "zastąpiono je zwykłą spacją", "złożono je z literami
// w jeden znak", or several of these.
std::string CoZrobionoZeZnakami(const TekstOczyszczony& t);
// How a text cleaned by that rule is told: "<miejsce>: „Zie␉lińska” zapisano ze znakami
// sterującymi (U+0009); usunięto je, przyjęto „Zielińska”" (`jak` says how the text came:
// "zapisano", "wklejono"). Empty when the rule changed nothing.
std::string OpisOczyszczenia(std::string_view miejsce, std::string_view przed, const TekstOczyszczony& po,
                             std::string_view jak = "zapisano");
// Whether a line a reader gave is such an account: a text cleaned, not a value damaged or lost.
bool JestOpisemOczyszczenia(std::string_view wpis);
// Bytes that are no text, in a text the user brings in (a paste): malformed UTF-8, or U+FFFD,
// which a reader puts where it met such bytes (a lone surrogate taken from another program).
// Such a text is refused whole, never kept with replacement characters: the refusal as the user
// reads it ("<miejsce>: wklejony tekst „NOW���AKOWSKA” zawiera bajty, które nie są tekstem
// (pokazane jako „�”); nie wklejono go: wpisz go lub wklej …"), none for a text that is text.
std::optional<std::string> OdmowaBajtowNieTekstu(std::string_view miejsce, std::string_view utf8);
// A text with each control character shown by its picture ("1␀2500.00", "Zie␉lińska"), and a
// character that has none (a format character, a C1 control, a separator, what XML cannot
// hold) by its name in angle brackets ("Zie<znak o zerowej szerokości>lińska"): U+FFFD stays
// the mark of bytes that were no text. A space of another kind shows as the space it is.
std::string Widoczny(std::string_view utf8);
// A text as the user reads it in a message: quoted („…”), and cut after 40 characters.
std::string Cytat(std::string_view utf8);
// The same for a text shown by Widoczny: cut after 40 of its own characters, a named one among
// them counting as one, then shown.
std::string CytatWidoczny(std::string_view utf8);

// The characters as the user can read them, each once: "U+202E, U+200B".
std::string KodyZnakow(std::u32string_view znaki);

}  // namespace qv
