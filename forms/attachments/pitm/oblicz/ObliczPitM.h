#pragma once
// The PIT/M calculation and the two results PIT-36 reads of it.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitM;

// ObliczFormularzDanePITM (form data, position just changed or 0, its sub-field, computed
// positions too): the identification shared with the set always; outside expert mode the
// checks of the identifier and the rows, totals, halves and B.3 of sections B.1 to B.3.
void ObliczFormularzDanePITM(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

// WARTOSCIPITM (filer 1 or 2, 0 the income of position 36 / else the advance of position 37)
// as last stored; 0 for filer 0, a filer without PIT/M, or PIT/M data missing from the set.
Liczba WARTOSCIPITM(FormularzZestawienie& z, int osoba, int ktora);

// What PIT/M offers PIT-36 through its row.
OfertaPitM OfertaModuluPitM();

}  // namespace qv
