#pragma once
// The PIT/B calculation of one copy and the totals the main returns and PIT/BR read.

#include <array>
#include <string_view>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitB;

// ObliczFormularzDanePITB (copy, position just changed or 0, its sub-field, computed positions
// too): the identification shared with the set always; with `lLicz` the incomes and losses of
// B and C, and on copy 1 the totals over the filer's copies of the same return.
void ObliczFormularzDanePITB(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

// OBLICZSUMYPITB (filer 1 or 2, "PIT36" or "PIT36L"): revenue, costs, income and loss of
// section D.3 (positions 30 to 33) added over the filer's copies of that return, as they are
// stored.
std::array<Liczba, 4> OBLICZSUMYPITB(FormularzZestawienie& z, int osoba, std::string_view kod);

// What PIT/B offers the other forms through its row.
OfertaPitB OfertaModuluPitB();

}  // namespace qv
