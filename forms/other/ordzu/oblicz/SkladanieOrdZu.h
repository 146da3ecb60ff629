#pragma once
// The coupling of the correction justification (ORD-ZU) with the main returns that carry
// it: PIT-28, PIT-36, PIT-36L, PIT-37, PIT-38, PIT-39 and DSF-1. The user never attaches an
// ORD-ZU: it follows the purpose of filing of its return. The nine lines of the
// justification live in the main return's own data (forms/sections/dane/UzasadnienieOrdZu.h),
// and the return's copy is the master one.

#include <optional>
#include <string_view>

#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

class FormularzDane;

inline constexpr int kTypOrdZu = 19;

// A main return of an ORD-ZU: its code, the number the launchers use for it (1..7), its
// purpose-of-filing position, which also carries the nine lines, and where they start: line i
// is sub-field i + przesuniecie + 1.
struct GlowneZeznanieOrdZu {
  std::string_view kod;
  int numer;
  int pozycja;
  int przesuniecie;
};

// The row of a main return by its form code or by its launcher number; nullptr for any other.
const GlowneZeznanieOrdZu* GlowneZeznanieOrdZuDla(std::string_view kod);
const GlowneZeznanieOrdZu* GlowneZeznanieOrdZuNr(int numer);

// Adds the ORD-ZU of the return's filer when the return is a correction and has none, takes
// it out of the set when the return is no longer a correction; otherwise nothing. `korekta`
// given says directly whether the return is a correction; absent, the return is one when
// position `pozycja` holds 2. Nothing is asked or shown; the forms tree is rebuilt after a
// change (USLUGI_ZESTAWIENIA().odswiezDrzewo). A return outside a set is left alone.
void OBSLUZSKLADANIEORDZU(FormularzDane& oFD, std::optional<int> pozycja, std::optional<bool> korekta = std::nullopt);

}  // namespace qv
