#pragma once
// The two halves of the PIT-28 calculation, on the run's context, and what the first hands the
// second within one call. Not part of the module's interface.

#include <vector>

#include "forms/sections/dane/KontekstObliczenia.h"
#include "platform/core/Liczba.h"

namespace qv {

// What sections D to G leave for the lump sum.
struct PodzialPrzychodowPit28 {
  // The shares of the twelve columns and, as a thirteenth element, of the art. 17 revenue in
  // the revenue of rows 1, 2, 4 and 6: how increases, decreases and earlier years' amounts
  // are apportioned.
  std::vector<Liczba> aUdzialy;
  Liczba nSuma;  // the running sum of section G (131 to 142)
};

// Sections D to G (positions 26 to 142).
void ObliczPrzychodyPit28(KontekstObliczenia& k, PodzialPrzychodowPit28& p);
// Sections G (143) to V: the lump sum, the amounts due, the monthly table, the 1.5 % amount,
// the attachment information and where the PIT/D went.
void ObliczRyczaltPit28(KontekstObliczenia& k, const PodzialPrzychodowPit28& p);

}  // namespace qv
