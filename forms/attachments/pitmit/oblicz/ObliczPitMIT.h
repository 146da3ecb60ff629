#pragma once
// The PIT/MIT calculation of one copy: it derives no amount; it keeps the identification in
// step with the set, shows the year and counts the filer's copies of the return.

namespace qv {

class FormularzDane;

// ObliczFormularzDanePitMIT (copy, position just changed or 0, its sub-field, not expert mode).
void ObliczFormularzDanePitMIT(FormularzDane& oFD, int nPoz, int nSub, bool lAuto);

}  // namespace qv
