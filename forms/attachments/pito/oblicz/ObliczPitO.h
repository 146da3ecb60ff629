#pragma once
// The compute block of a PIT/O copy: the one place where a copy's data are made consistent.
// It keeps the identification in step with the set's personal data, checks an identifier
// just entered, warns about a deduction entered twice, and, in copy 1, limits the
// deductions from income by the main return's income and the reliefs' caps, fills the child
// rows of the copies the set's children take and limits the deductions from tax by the main
// return's tax. Later copies carry no amounts; one beyond the children empties its own rows.
//
// Limits, not cuts: an amount above what a relief allows stays as typed; the sub-value's
// limit is set and every reader through W gets the lesser of the two.

#include <string>
#include <string_view>

#include "forms/sections/dane/ParametryRoku.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// (the copy, the position just changed or 0 for the whole copy, its sub-value, false in
// expert mode).
void ObliczFormularzDanePITO(FormularzDane& fd, int nPoz, int nSub, bool lNieEkspert);

// The caps of the reliefs.
inline constexpr std::string_view kLimitInternetu = ParametryRoku::kLimitInternetu;
inline constexpr std::string_view kLimitTermomodernizacji = "53000.00";
inline constexpr std::string_view kLimitIKZEDzialalnosc = "15611.40";
inline constexpr std::string_view kLimitIKZE = "10407.60";
inline constexpr std::string_view kLimitAbolicji = "1360.00";

// An amount as the notices write it: złoty grouped by blanks, a comma before the grosze, and
// one blank after ("53 000,00 ").
std::string ZLOTY(const Liczba& kwota);

}  // namespace qv
