#pragma once
// The PIT/BR calculation of one copy and the relief PIT-36 and PIT-36L take from it.

#include <string_view>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitBR;

// ObliczFormularzDanePitBR (copy, position just changed or 0, its sub-field, full run): the
// identification shared with the set and which fields take input always; with `lLicz`, on
// copy 1, the sums, the defaults of the choices, the cap of the relief by the filer's PIT/B
// income and the common cap of the C.1 and D.1.1 deductions over the filer's copies.
//
// One condition decides both whether a field takes input and whether what it holds is kept:
// a field the user may not fill is emptied, and a field the calculation empties never takes
// input. The sums take no input outside expert mode.
void ObliczFormularzDanePitBR(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

// ODLICZENIAPITBR (filer 1 or 2, "PIT36" or "PIT36L"): position 65 of the filer's copy 1, as
// its cap leaves it; 0 without a copy.
Liczba ODLICZENIAPITBR(FormularzZestawienie& z, int osoba, std::string_view kod);

OfertaPitBR OfertaModuluPitBR();

}  // namespace qv
