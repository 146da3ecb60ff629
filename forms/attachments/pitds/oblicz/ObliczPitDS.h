#pragma once
// The PIT/DS calculation of one copy and the totals the main returns read.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitDS;

// ObliczFormularzDanePitDS (copy, position just changed or 0, its row, computed positions too):
// the identification shared with the set always; with `lLicz` the NIP check after its edit,
// the copy number, the branch numbers brought to two digits, the rows' incomes or losses, the
// taxpayer's parts of a joint row after its total or share changed, and on copy 1 the totals
// over the filer's copies of the same return.
void ObliczFormularzDanePitDS(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

// OBLICZSUMYPITDS (filer 1 or 2, "PIT36" or "PIT36L"): revenue, costs, income and loss over the
// rows of the filer's copies of that return as they are stored (in C the taxpayer's parts
// only); income and loss from the difference of the first two.
std::array<Liczba, 4> OBLICZSUMYPITDS(FormularzZestawienie& z, int osoba, std::string_view kod);

// The filer's copies 1 to the set's count of the return ("PIT36" or "PIT36L"), in the set's
// order; a number the count does not hold is passed over. The totals and the e-declaration
// both read these.
std::vector<FormularzDane*> KopiePitDS(const FormularzZestawienie& z, int osoba, std::string_view kod);

// A branch number as the form keeps it: two digits ("5" -> "05"), empty for a text that reads
// as no branch number (0, negative, above 99, not a number).
std::string NumerDzialuPitDS(std::string_view tekst);

// What PIT/DS offers the other forms through its row.
OfertaPitDS OfertaModuluPitDS();

}  // namespace qv
