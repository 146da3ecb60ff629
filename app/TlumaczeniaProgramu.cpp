/*
 * Answers Qt's text lookups from a fixed table of English and Polish pairs, matched by context and
 * source text together, and returns a null string for anything else so that Qt goes on to the next
 * translator.
 */
#include "app/TlumaczeniaProgramu.h"

#include <array>
#include <cstring>

namespace qv {

namespace {

struct Przeklad {
  const char* kontekst;
  // The key is compared byte for byte: a changed letter, space or full stop stops the entry from
  // matching, and the English text stays.
  const char* tekst;
  const char* polski;
};

// The print dialog's output page and the printer's properties dialog (its tabs and its
// questions on conflicting options), as this version of Qt names their texts.
constexpr std::array<Przeklad, 12> kPrzeklady{{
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
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "Job Options", "Opcje zadania"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Sprzeczne opcje zaawansowane"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Niektóre opcje zaawansowane są ze sobą sprzeczne. Czy chcesz je poprawić?"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Sprzeczne ustawienia strony"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Niektóre ustawienia strony są ze sobą sprzeczne. Czy chcesz je poprawić?"},
}};

}  // namespace

// The disambiguation and the plural number are ignored, so one entry serves every variant of its
// text. "Off" under "QPrintSettingsOutput" gives "Wyłączone", under another context nothing.
QString TlumaczeniaProgramu::translate(const char* kontekst, const char* tekst, const char*, int) const {
  // strcmp must not be given a null pointer.
  if (!kontekst || !tekst) return {};
  for (const Przeklad& p : kPrzeklady)
    if (std::strcmp(p.kontekst, kontekst) == 0 && std::strcmp(p.tekst, tekst) == 0) return QString::fromUtf8(p.polski);
  // Null rather than a copy of the source text, which Qt would take as a found translation.
  return {};
}

}  // namespace qv
