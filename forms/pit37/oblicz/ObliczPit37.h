#pragma once
// The calculation of one PIT-37 return after every change and at every recalculation of the
// set: identification kept in step with the set, purpose of filing, method of taxation,
// income, deductions, tax by the scale, liability, child relief, the 1.5 % amount and the
// attachment information. Headless; the form engine copies the data to the pages afterwards.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// The tax the PIT/O reliefs from tax may reduce: the tax by the scale (134) with the tax on
// the foreign income added (136). The return limits its own deductions to it and offers it to
// its PIT/O through its row.
Liczba PodatekDoUlgPit37(const FormularzDane& fd);

// nPoz, nSub: the position and sub-field just changed (0 for a whole recalculation).
// lNieEkspert: false in expert mode, where only the identification and the purpose of filing
// are maintained and no amount is computed or limited.
//
// The form data must belong to a return set (FormularzZestawienie); other data are refused
// with a run-time error.
void ObliczFormularzDanePIT37(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert);

}  // namespace qv
