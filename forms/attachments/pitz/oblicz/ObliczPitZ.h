#pragma once
// The PIT/Z calculation and the business totals PIT-36 and PIT-36L take from it.

#include <array>
#include <string_view>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitZ;

// ObliczFormularzDanePITZ (the PIT/Z, position just changed or 0, its sub-field, automatic):
// the identification shared with the set always; in automatic mode the NIP check after its
// edit, position 18 from the filer's PIT/IP of the same return, and the part in force computed
// from the amounts it holds (no PIT/B totals taken over).
void ObliczFormularzDanePITZ(FormularzDane& oFD, int nPoz, int nSub, bool lAuto);

// OBLICZSUMYPITZ (filer 1 or 2, "PIT36" or "PIT36L", position just changed, take the PIT/B
// totals over): recomputes the filer's PIT/Z of that return and gives its revenue, costs,
// income, loss and, in part B, the exempt income (position 25; 0 in part C). The PIT/B totals
// are taken over only where the filer has PIT/B copies for the return; without any, the revenue
// and costs the user typed stay and the income or loss follows from them. Five zeros, and
// nothing written, without a PIT/Z.
std::array<Liczba, 5> OBLICZSUMYPITZ(FormularzZestawienie& z, int osoba, std::string_view kod, int nPole = 0,
                                     bool lPitB = true);

// Whether the filer has PIT/B copies for the return (and the PIT/B module is in the program):
// then positions 6 to 9 and 27 to 30 are PIT/B's, never typed.
bool MaPitBPitZ(const FormularzZestawienie& z, int osoba, std::string_view kod);

// What PIT/Z offers the other forms through its row.
OfertaPitZ OfertaModuluPitZ();

}  // namespace qv
