#include "app/TlumaczeniaProgramu.h"

#include <array>
#include <cstring>

namespace qv {

namespace {

struct Przeklad {
  const char* kontekst;
  const char* tekst;
  const char* polski;
};

// The print dialog's output page, as this version of Qt names its texts.
constexpr std::array<Przeklad, 6> kPrzeklady{{
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Drukowanie dwustronne"},
    {"QPrintSettingsOutput", "Off", "Wyłączone"},
    {"QPrintSettingsOutput", "Long side binding", "Zszycie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Zszycie wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Podaj strony lub zakresy stron oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem, np. 3,5-7,9 "
     "drukuje strony 3, 5, 6, 7 i 9."},
}};

}  // namespace

QString TlumaczeniaProgramu::translate(const char* kontekst, const char* tekst, const char*, int) const {
  if (!kontekst || !tekst) return {};
  for (const Przeklad& p : kPrzeklady)
    if (std::strcmp(p.kontekst, kontekst) == 0 && std::strcmp(p.tekst, tekst) == 0) return QString::fromUtf8(p.polski);
  return {};
}

}  // namespace qv
