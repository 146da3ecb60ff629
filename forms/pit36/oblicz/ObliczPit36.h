#pragma once
// The calculation of one PIT-36 return after every change, at every recalculation of the set,
// after a summing sheet was closed and when an attachment's calculation calls the return back:
// the intake of the attachments and of the personal data, the cost limits, the income table of
// both persons, losses, contributions and deductions, the tax by the scale (halved and doubled
// for joint filing, the rate method for foreign income), the deductions from the tax, the
// settlement, the 1.5 % amount and the attachment counts. Headless: what it decides for the
// screen it leaves in the form data.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// nPoz, nSub: the position and sub-field just changed (0 for a whole recalculation).
// lNieEkspert: false in expert mode, where only the identification, the purpose of filing
// and the intake the expert cannot type are kept and no amount is computed or limited.
//
// The form data must belong to a return set (FormularzZestawienie); other data are refused
// with a run-time error.
void ObliczFormularzDanePIT36(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert);

// POLICZPIT36PODATEK: the tax of position 296 from the base (292, 295), the foreign income
// that raises the rate (293, 294) and the filing method (6): by the scale, with the rate
// method when there is such income, halved base and doubled tax unless position 6 is "1";
// rounded to grosze, never below 0.
Liczba POLICZPIT36PODATEK(const FormularzDane& oFD);

}  // namespace qv
