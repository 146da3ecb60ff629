#pragma once
// The steps of the PIT-37 calculation, shared by its three source files: the two runs of
// amounts (income and deductions from income; tax, liability and the rest), each on the run's
// context. Not part of the module's interface.

#include "forms/sections/dane/KontekstObliczenia.h"
#include "platform/core/Liczba.h"

namespace qv {

void ObliczDochodyPit37(KontekstObliczenia& k);
void ObliczPodatekPit37(KontekstObliczenia& k);

// The deductions the attachments hand to PIT-37, through their modules' rows: PIT/O of person
// 1 or 2 (0: none), kind 0 from income / 1 from tax; PIT/D kind 0 interest / 1 housing from
// income / 2 housing from tax.
Liczba OdliczeniaPitOPit37(KontekstObliczenia& k, int osoba, int rodzaj);
Liczba OdliczeniaPitDPit37(KontekstObliczenia& k, int osoba, int rodzaj);

}  // namespace qv
