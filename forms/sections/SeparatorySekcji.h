#pragma once
// The lines that part the sections of a page, across the printable width (x 165 to 1930).

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Double separator: a line at nY, then one 10 units lower; nY ends at the lower line.
void FORMULARZWYSWIETLSEPARATORSEKCJI(Formularz& oF, double& nY);
// Flat separator: one line at nY; nY unchanged.
void FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(Formularz& oF, double nY);

}  // namespace qv
