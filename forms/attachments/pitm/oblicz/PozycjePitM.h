#pragma once
// PIT/M, the minor children's income attachment of PIT-36: its code, its 37 positions on one
// page and the page fields that show them. A filer has at most one PIT/M (the set's lPitM);
// position 1 is the identifier (kind, NIP, PESEL: page fields 1 to 3) and every later position
// p stands in page field p + 2.

#include <string_view>

namespace qv {

// The variant of the official PIT/M form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitM = 10;

class FormularzDane;

inline constexpr std::string_view kKodPitM = "PITM";
inline constexpr int kTypPitM = 5;
inline constexpr int kStronPitM = 1;
inline constexpr int kPozycjiPitM = 37;
inline constexpr int kPolPitM = 39;

// InicjalizujFormularzDanePITM: the positions in page-field order.
void InicjalizujFormularzDanePITM(FormularzDane& oFD);

}  // namespace qv
