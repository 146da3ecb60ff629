#include "platform/core/Unikod.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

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

std::u32string ZnakiNiewidoczne(std::string_view utf8) {
  std::u32string w;
  bool naLiterze = false;  // a combining mark here would stand on a character one sees
  for (std::size_t i = 0; i < utf8.size();) {
    if (const auto b = static_cast<unsigned char>(utf8[i]); b < 0x80) {
      naLiterze = b > ' ' && b < 0x7F;
      if (b == 0x7F) w += char32_t(b);
      ++i;
      continue;
    }
    const char32_t c = ZnakUtf8(utf8, i);
    if (ZnakSterujacy(c)) {
      w += c;
      naLiterze = false;
      continue;
    }
    switch (u_charType(static_cast<UChar32>(c))) {
      case U_FORMAT_CHAR:
        w += c;
        naLiterze = false;
        break;
      case U_NON_SPACING_MARK:
      case U_ENCLOSING_MARK:
      case U_COMBINING_SPACING_MARK:
        if (!naLiterze) w += c;
        break;
      case U_CONTROL_CHAR:
      case U_SPACE_SEPARATOR:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        naLiterze = false;
        break;
      default:
        naLiterze = true;
    }
  }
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
    default: return ZnakTekstu::Zwykly;
  }
}

namespace {

bool Zostaje(char32_t c, bool wieleLinii) { return !ZnakUsuwanyZTekstu(c) || (wieleLinii && (c == U'\r' || c == U'\n')); }

}  // namespace

std::u32string ZnakiUsuwane(std::string_view utf8, bool wieleLinii) {
  std::u32string w;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Nearly every byte of a text is printable ASCII, taken without decoding.
    if (b >= 0x20 && b < 0x7F) {
      ++i;
      continue;
    }
    if (const char32_t c = ZnakUtf8(utf8, i); !Zostaje(c, wieleLinii)) w += c;
  }
  return w;
}

TekstOczyszczony OczyscTekst(std::string_view utf8, bool wieleLinii) {
  TekstOczyszczony w;
  w.usuniete = ZnakiUsuwane(utf8, wieleLinii);
  if (w.usuniete.empty()) {
    w.tekst = TekstXml(utf8);
    return w;
  }
  std::string zostaje;
  zostaje.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t od = i;
    const char32_t c = ZnakUtf8(utf8, i);
    if (Zostaje(c, wieleLinii))
      zostaje.append(utf8.substr(od, i - od));
    else if (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja)
      zostaje += ' ';
  }
  w.tekst = TekstXml(zostaje);
  return w;
}

std::string ZnakiWedlugRodzaju(std::u32string_view znaki) {
  struct Rodzaj {
    ZnakTekstu rodzaj;
    const char* nazwa;
  };
  static constexpr Rodzaj kRodzaje[] = {{ZnakTekstu::Sterujacy, "znakami sterującymi"},
                                        {ZnakTekstu::Niewidoczny, "znakami niewidocznymi"},
                                        {ZnakTekstu::InnaSpacja, "spacjami innymi niż zwykła"}};
  std::string w;
  for (const Rodzaj& r : kRodzaje) {
    std::u32string te;
    for (char32_t c : znaki)
      if (RodzajZnakuTekstu(c) == r.rodzaj) te += c;
    if (!te.empty()) w += (w.empty() ? "" : " i ") + std::string(r.nazwa) + " (" + KodyZnakow(te) + ")";
  }
  return w;
}

std::string CoZrobionoZeZnakami(std::u32string_view znaki) {
  bool usuniete = false, zastapione = false;
  for (char32_t c : znaki) (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja ? zastapione : usuniete) = true;
  if (!zastapione) return "usunięto je";
  return usuniete ? "usunięto je, a spacje innego rodzaju zastąpiono zwykłą" : "zastąpiono je zwykłą spacją";
}

std::optional<std::string> OdmowaBajtowNieTekstu(std::string_view miejsce, std::string_view utf8) {
  static constexpr std::string_view kZastepczy = "\xEF\xBF\xBD";
  if (PoprawnyUtf8(utf8) && utf8.find(kZastepczy) == std::string_view::npos) return std::nullopt;
  return std::string(miejsce) + (miejsce.empty() ? "W" : ": w") + "klejony tekst " + Cytat(Widoczny(utf8)) +
         " zawiera bajty, które nie są tekstem (pokazane jako \u201e\uFFFD\u201d); nie wklejono go: wpisz go "
         "lub wklej z miejsca, w którym jest zapisany poprawnie";
}

std::string Widoczny(std::string_view t) {
  std::u32string w;
  for (std::size_t i = 0; i < t.size();) {
    const char32_t c = ZnakUtf8(t, i);
    switch (RodzajZnakuTekstu(c)) {
      case ZnakTekstu::Zwykly:
      case ZnakTekstu::InnaSpacja: w += c; break;
      case ZnakTekstu::Sterujacy:
      case ZnakTekstu::Niewidoczny: w += c < 0x20 ? char32_t(0x2400 + c) : c == 0x7F ? char32_t(0x2421) : char32_t(0xFFFD);
    }
  }
  return ZZnakow(w);
}

std::string Cytat(std::string_view t) {
  constexpr std::size_t kZnakow = 40;
  std::string w;
  std::size_t znakow = 0, i = 0;
  for (; i < t.size() && znakow < kZnakow; ++i) {
    w += t[i];
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++znakow;
  }
  while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) w += t[i++];
  return "\u201e" + w + (i < t.size() ? "\u2026" : "") + "\u201d";
}

std::string OpisOczyszczenia(std::string_view miejsce, std::string_view przed, const TekstOczyszczony& po,
                             std::string_view jak) {
  if (po.usuniete.empty()) return {};
  return std::string(miejsce) + ": " + Cytat(Widoczny(przed)) + " " + std::string(jak) + " ze " +
         ZnakiWedlugRodzaju(po.usuniete) + "; " + CoZrobionoZeZnakami(po.usuniete) + ", przyjęto " + Cytat(po.tekst);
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
