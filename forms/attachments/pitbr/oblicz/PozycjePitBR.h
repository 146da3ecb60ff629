#pragma once
// PIT/BR, the research-and-development relief attachment of PIT-36 and PIT-36L: its code, its 91
// positions and where they stand on its four pages. Copy 1 carries the whole information; the
// further copies of a filer and return only list more scientific units (part F, three per copy).

#include <array>
#include <string_view>

namespace qv {

// The variant of the official PIT/BR form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitBR = 7;

class FormularzDane;

inline constexpr std::string_view kKodPitBR = "PITBR";
inline constexpr int kTypPitBR = 20;
inline constexpr int kStronPitBR = 4;
inline constexpr int kPozycjiPitBR = 91;
// The fields of the four pages.
inline constexpr std::array<int, kStronPitBR> kPolPitBR{31, 35, 15, 30};
// The scientific units of one copy (sub-fields of positions 82 to 91).
inline constexpr int kJednostekPitBR = 3;

// InicjalizujFormularzDanePitBR: the positions in page and field order; position 3 (the tax
// office's status) holds no data.
void InicjalizujFormularzDanePitBR(FormularzDane& oFD);

}  // namespace qv
