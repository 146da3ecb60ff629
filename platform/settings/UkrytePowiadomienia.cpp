#include "platform/settings/UkrytePowiadomienia.h"

#include <cstdio>

#include "platform/settings/Rejestr.h"

namespace qv {

namespace {

// The value comes back from the INI file with blanks at its ends taken off; the text is
// compared the same way (the value name already tells such texts apart).
std::string_view bezBrzegow(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

}  // namespace

std::string UkrytePowiadomieniaRejestru::NazwaWartosci(std::string_view tekst) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : tekst) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char bufor[20];
  std::snprintf(bufor, sizeof bufor, "h%016llx", static_cast<unsigned long long>(h));
  return bufor;
}

bool UkrytePowiadomieniaRejestru::czyUkryte(std::string_view tekst) {
  const std::string zapisany = QUERYREGISTRY(korzen_, klucz_, NazwaWartosci(tekst));
  return !zapisany.empty() && bezBrzegow(zapisany) == bezBrzegow(tekst);
}

void UkrytePowiadomieniaRejestru::ukryj(std::string_view tekst) {
  // An empty text would read back as no value at all: there is nothing to keep.
  if (bezBrzegow(tekst).empty()) return;
  SETREGISTRY(korzen_, klucz_, NazwaWartosci(tekst), tekst);
}

std::string KluczUkrytychPowiadomien(std::string_view nazwaProgramu) {
  return "Software\\" + std::string(nazwaProgramu) + "\\UkrytePowiadomienia";
}

void ZainstalujUkrytePowiadomienia(std::string_view nazwaProgramu) {
  UstawPamiecUkrytychPowiadomien(
      std::make_shared<UkrytePowiadomieniaRejestru>(HKEY_CURRENT_USER, KluczUkrytychPowiadomien(nazwaProgramu)));
}

}  // namespace qv
