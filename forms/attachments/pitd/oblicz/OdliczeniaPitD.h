#pragma once
// The PIT/D amounts as the main returns take them: ODLICZENIAPITD answers, for one person's
// return and one kind of deduction, the position the PIT/D assigns to that return;
// PODLICZDLAPITD recomputes the returns that can carry the PIT/D so that they pick up its
// current amounts. Neither computes the PIT/D itself.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

// nKto: the return's filer (1, 2); nRodzaj: 0 interest relief, 1 housing deductions from
// income, any other from tax; nForma: 2 PIT-28, any other PIT-36 or PIT-37. 0 when there is
// nothing to take, also when the set says it has a PIT/D but holds no PIT/D data.
Liczba ODLICZENIAPITD(const FormularzZestawienie& z, int nKto, int nRodzaj, int nForma);

// Recomputes the PIT-36, PIT-37 and PIT-28 of person 1 (and of person 2 when the spouses
// file separately). A return flagged but without form data is skipped (trace line).
void PODLICZDLAPITD(FormularzZestawienie& z);

}  // namespace qv
