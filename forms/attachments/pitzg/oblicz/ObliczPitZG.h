#pragma once
// The compute block of a PIT/ZG copy: the identification kept in step with the set's personal
// data (the tax year only shown), the country code, the caps of the tax paid abroad in
// section C.1, the C.1 totals, the income of each income-abroad sheet, and the return the copy
// belongs to (its cInfo), which follows from the section that holds amounts.
//
// The filer's PIT-36 (the taxpayer's in a joint return) reads the copies, so each run of a
// copy recomputes it. During a recompute of the whole set the PIT-36 takes its own turn in
// every pass, so a copy recomputes it only once the filer's last copy is done: that keeps a set
// of many copies linear in their number.

#include <optional>
#include <string>

namespace qv {

class FormularzDane;

// (the copy, the position just changed or 0 for the whole copy, its sub-field, false in
// expert mode).
void ObliczFormularzDanePITZG(FormularzDane& oFD, int nPozycja, int nPodpole, bool lPelne);

// The code of the country named in position 6 when it is a foreign country the dictionary
// knows; nothing for an empty name, Poland, or a name not recognised.
std::optional<std::string> KodKrajuPitZG(const std::string& kraj);

}  // namespace qv
