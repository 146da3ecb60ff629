#pragma once
// The steps of the PIT-36 calculation, shared by its source files: the runs of the calculation
// in their order, each on the run's context. Not part of the module's interface.

#include <array>

#include "forms/sections/dane/KontekstObliczenia.h"
#include "platform/core/Liczba.h"

namespace qv {

// Section by section, in the order ObliczFormularzDanePIT36 runs them.
void ObliczDochodyPit36(KontekstObliczenia& k);      // cost limits, PIT/Z boxes, section D, income table
void ObliczPodatekPit36(KontekstObliczenia& k);      // PIT/M, losses, deductions, base and tax
void ObliczRozliczeniePit36(KontekstObliczenia& k);  // advances, child relief, settlement, counts

}  // namespace qv
