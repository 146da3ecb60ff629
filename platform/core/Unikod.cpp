#include "platform/core/Unikod.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Below U+0300 every character is its own composed form and none combines with the one
// before it: such a text (ASCII, the Polish letters already composed) is in NFC as it is.
bool BezZnakowLaczonych(std::string_view t) {
  for (unsigned char b : t)
    if (b >= 0xCC) return false;
  return true;
}

}  // namespace

std::string NFC(std::string_view utf8) {
  if (BezZnakowLaczonych(utf8) || !PoprawnyUtf8(utf8)) return std::string(utf8);
  UErrorCode blad = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&blad);
  if (U_FAILURE(blad)) return std::string(utf8);
  std::vector<UChar> u16(utf8.size() + 1);
  int32_t dl = 0;
  u_strFromUTF8(u16.data(), static_cast<int32_t>(u16.size()), &dl, utf8.data(), static_cast<int32_t>(utf8.size()),
                &blad);
  if (U_FAILURE(blad)) return std::string(utf8);
  // Composition never makes a text longer; decomposed Hangul aside it only shortens.
  std::vector<UChar> wynik(static_cast<std::size_t>(dl) * 3 + 1);
  const int32_t n = unorm2_normalize(nfc, u16.data(), dl, wynik.data(), static_cast<int32_t>(wynik.size()), &blad);
  if (U_FAILURE(blad)) return std::string(utf8);
  std::string w(static_cast<std::size_t>(n) * 3, '\0');
  int32_t bajtow = 0;
  u_strToUTF8(w.data(), static_cast<int32_t>(w.size()), &bajtow, wynik.data(), n, &blad);
  if (U_FAILURE(blad)) return std::string(utf8);
  w.resize(static_cast<std::size_t>(bajtow));
  return w;
}

ZnakTekstu RodzajZnakuTekstu(char32_t c) {
  // Printable ASCII, nearly every character of a text, without asking ICU.
  if (c >= 0x20 && c < 0x7F) return ZnakTekstu::Zwykly;
  if (ZnakSterujacy(c) || c == 0x2028 || c == 0x2029 || !ZnakXml(c)) return ZnakTekstu::Sterujacy;
  if (c < 0xA0) return ZnakTekstu::Zwykly;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_FORMAT_CHAR: return ZnakTekstu::Niewidoczny;
    case U_SPACE_SEPARATOR: return ZnakTekstu::InnaSpacja;
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK: return ZnakTekstu::Laczacy;
    default: return ZnakTekstu::Zwykly;
  }
}

namespace {

// The rule's walk over a text: `f(od, do, c, zostaje)` for each character, whether the rule
// keeps it. A combining mark is kept where it stands on a character one sees (a letter, a
// digit, a sign, or a mark on one), and taken out at the start, after a blank, a kept line
// break, or a character the rule takes out.
template <class F>
void Przejdz(std::string_view utf8, bool wieleLinii, F&& f) {
  bool naLiterze = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t od = i;
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Nearly every byte of a text is printable ASCII, taken without decoding.
    if (b >= 0x20 && b < 0x7F) {
      ++i;
      naLiterze = b != ' ';
      f(od, i, char32_t(b), true);
      continue;
    }
    const char32_t c = ZnakUtf8(utf8, i);
    const ZnakTekstu r = RodzajZnakuTekstu(c);
    bool zostaje = r == ZnakTekstu::Zwykly || (r == ZnakTekstu::Laczacy && naLiterze);
    if (wieleLinii && (c == U'\r' || c == U'\n')) zostaje = true;
    if (r != ZnakTekstu::Laczacy) naLiterze = r == ZnakTekstu::Zwykly;
    f(od, i, c, zostaje);
  }
}

// The characters of `przed` at U+0300 or above that `po` has fewer of: what composition took.
std::u32string Zlozone(std::string_view przed, std::string_view po) {
  std::u32string byly, sa = NaZnaki(po), w;
  for (char32_t c : NaZnaki(przed))
    if (c >= 0x300) byly += c;
  for (char32_t c : byly) {
    if (const auto k = sa.find(c); k != std::u32string::npos)
      sa.erase(k, 1);
    else
      w += c;
  }
  return w;
}

}  // namespace

std::u32string ZnakiUsuwane(std::string_view utf8, bool wieleLinii) {
  std::u32string w;
  Przejdz(utf8, wieleLinii, [&](std::size_t, std::size_t, char32_t c, bool zostaje) {
    if (!zostaje) w += c;
  });
  return w;
}

TekstOczyszczony OczyscTekst(std::string_view utf8, bool wieleLinii) {
  TekstOczyszczony w;
  w.usuniete = ZnakiUsuwane(utf8, wieleLinii);
  std::string zostaje;
  if (w.usuniete.empty()) {
    zostaje = TekstXml(utf8);
  } else {
    std::string t;
    t.reserve(utf8.size());
    Przejdz(utf8, wieleLinii, [&](std::size_t od, std::size_t doZnaku, char32_t c, bool zostaje) {
      if (zostaje)
        t.append(utf8.substr(od, doZnaku - od));
      else if (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja)
        t += ' ';
    });
    zostaje = TekstXml(t);
  }
  w.tekst = NFC(zostaje);
  if (w.tekst != zostaje) w.zlozone = Zlozone(zostaje, w.tekst);
  return w;
}

namespace {

// The kinds of what the rule changed, with the words the messages use.
enum class Zmiana { Sterujacy, Niewidoczny, InnaSpacja, LaczacyBezLitery, Zlozony };

std::u32string Znaki(const TekstOczyszczony& t, Zmiana z) {
  if (z == Zmiana::Zlozony) return t.zlozone;
  std::u32string w;
  for (char32_t c : t.usuniete) {
    const ZnakTekstu r = RodzajZnakuTekstu(c);
    if ((z == Zmiana::Sterujacy && r == ZnakTekstu::Sterujacy) || (z == Zmiana::Niewidoczny && r == ZnakTekstu::Niewidoczny) ||
        (z == Zmiana::InnaSpacja && r == ZnakTekstu::InnaSpacja) ||
        (z == Zmiana::LaczacyBezLitery && r == ZnakTekstu::Laczacy))
      w += c;
  }
  return w;
}

}  // namespace

std::string ZnakiWedlugRodzaju(const TekstOczyszczony& t) {
  struct Rodzaj {
    Zmiana zmiana;
    const char* nazwa;
  };
  static constexpr Rodzaj kRodzaje[] = {{Zmiana::Sterujacy, "znakami sterującymi"},
                                        {Zmiana::Niewidoczny, "znakami niewidocznymi"},
                                        {Zmiana::InnaSpacja, "spacjami innymi niż zwykła"},
                                        {Zmiana::LaczacyBezLitery, "znakami łączącymi, które nie stoją na żadnej literze"},
                                        {Zmiana::Zlozony, "znakami łączącymi zapisanymi osobno od swoich liter"}};
  std::string w;
  for (const Rodzaj& r : kRodzaje)
    if (const std::u32string te = Znaki(t, r.zmiana); !te.empty())
      w += (w.empty() ? "" : " i ") + std::string(r.nazwa) + " (" + KodyZnakow(te) + ")";
  return w;
}

std::string CoZrobionoZeZnakami(const TekstOczyszczony& t) {
  bool usuniete = false, zastapione = false;
  for (char32_t c : t.usuniete) (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja ? zastapione : usuniete) = true;
  const bool zlozone = !t.zlozone.empty();
  std::string w;
  if (usuniete) w = "usunięto je";
  if (zastapione) w += w.empty() ? "zastąpiono je zwykłą spacją" : ", a spacje innego rodzaju zastąpiono zwykłą";
  if (zlozone) w += w.empty() ? "złożono je z literami w jeden znak" : ", a znaki łączące złożono z literami";
  return w;
}

std::optional<std::string> OdmowaBajtowNieTekstu(std::string_view miejsce, std::string_view utf8) {
  static constexpr std::string_view kZastepczy = "\xEF\xBF\xBD";
  if (PoprawnyUtf8(utf8) && utf8.find(kZastepczy) == std::string_view::npos) return std::nullopt;
  return std::string(miejsce) + (miejsce.empty() ? "W" : ": w") + "klejony tekst " + CytatWidoczny(utf8) +
         " zawiera bajty, które nie są tekstem (pokazane jako \u201e\uFFFD\u201d); nie wklejono go: wpisz go "
         "lub wklej z miejsca, w którym jest zapisany poprawnie";
}

namespace {

// The name of a character that has no picture, as a message shows it in its place.
std::string NazwaZnaku(char32_t c) {
  switch (c) {
    case 0x00AD: return "miękki dywiz";
    case 0x200B: return "znak o zerowej szerokości";
    case 0x200C: return "rozdzielacz o zerowej szerokości";
    case 0x200D: return "łącznik o zerowej szerokości";
    case 0x2060: return "łącznik słów";
    case 0xFEFF: return "znacznik kolejności bajtów";
    case 0x200E:
    case 0x200F:
    case 0x061C: return "znacznik kierunku tekstu";
    case 0x2028: return "separator wierszy";
    case 0x2029: return "separator akapitów";
    default: break;
  }
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return "znak zmiany kierunku tekstu";
  return (ZnakSterujacy(c) ? "znak sterujący " : !ZnakXml(c) ? "znak spoza XML " : "znak niewidoczny ") +
         KodyZnakow(std::u32string(1, c));
}

}  // namespace

std::string Widoczny(std::string_view t) {
  std::string w;
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t od = i;
    const char32_t c = ZnakUtf8(t, i);
    switch (RodzajZnakuTekstu(c)) {
      case ZnakTekstu::Zwykly:
      case ZnakTekstu::InnaSpacja:
      case ZnakTekstu::Laczacy: w += c == 0xFFFD ? std::string("\uFFFD") : std::string(t.substr(od, i - od)); break;
      case ZnakTekstu::Sterujacy:
      case ZnakTekstu::Niewidoczny:
        if (c < 0x20 || c == 0x7F)
          w += ZZnakow(std::u32string(1, c < 0x20 ? char32_t(0x2400 + c) : char32_t(0x2421)));
        else
          w += "<" + NazwaZnaku(c) + ">";
    }
  }
  return w;
}

namespace {

constexpr std::size_t kZnakowCytatu = 40;

// The first kZnakowCytatu characters of the text, whole.
std::string_view Poczatek(std::string_view t) {
  std::size_t znakow = 0, i = 0;
  for (; i < t.size() && znakow < kZnakowCytatu; ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++znakow;
  while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
  return t.substr(0, i);
}

}  // namespace

std::string Cytat(std::string_view t) {
  const std::string_view p = Poczatek(t);
  return "\u201e" + std::string(p) + (p.size() < t.size() ? "\u2026" : "") + "\u201d";
}

std::string CytatWidoczny(std::string_view t) {
  const std::string_view p = Poczatek(t);
  return "\u201e" + Widoczny(p) + (p.size() < t.size() ? "\u2026" : "") + "\u201d";
}

std::string OpisOczyszczenia(std::string_view miejsce, std::string_view przed, const TekstOczyszczony& po,
                             std::string_view jak) {
  if (!po.zmieniony()) return {};
  return std::string(miejsce) + ": " + CytatWidoczny(przed) + " " + std::string(jak) + " ze " + ZnakiWedlugRodzaju(po) +
         "; " + CoZrobionoZeZnakami(po) + ", przyjęto " + Cytat(po.tekst);
}

bool JestOpisemOczyszczenia(std::string_view wpis) {
  // Read back by its own ending: "; <what was done>, przyjęto „…”", the done words those
  // CoZrobionoZeZnakami gives for every mix of kinds.
  static const std::vector<std::string> kZakonczenia = [] {
    std::vector<std::string> w;
    for (int rodzaje = 1; rodzaje < 8; ++rodzaje) {
      TekstOczyszczony t;
      if (rodzaje & 1) t.usuniete += U'\u200B';
      if (rodzaje & 2) t.usuniete += U'\u00A0';
      if (rodzaje & 4) t.zlozone += U'\u0301';
      w.push_back("; " + CoZrobionoZeZnakami(t) + ", przyjęto \u201e");
    }
    return w;
  }();
  if (!wpis.ends_with("\u201d")) return false;
  return std::any_of(kZakonczenia.begin(), kZakonczenia.end(),
                     [&](const std::string& z) { return wpis.find(z) != std::string_view::npos; });
}

std::string KodyZnakow(std::u32string_view znaki) {
  std::string w;
  std::u32string dotad;
  for (char32_t c : znaki) {
    if (dotad.find(c) != std::u32string::npos) continue;
    dotad += c;
    char kod[16];
    std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(c));
    w += (w.empty() ? "" : ", ") + std::string(kod);
  }
  return w;
}

}  // namespace qv
