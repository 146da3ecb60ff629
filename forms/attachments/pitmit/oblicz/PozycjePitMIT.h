#pragma once
// PIT/MIT, the fixed-asset and tax-base information of the tax of art. 30g, attached to PIT-36
// or PIT-36L in numbered copies: its code, its 22 positions and the 31 fields of its one page.
// Position 1 is the identifier (kind, NIP, PESEL); 2 and 3 are the tax office's boxes (3 is
// kept in the data only); 9 and 10 hold the five asset blocks as sub-fields 1 to 5; 11 to 22
// the tax base of the months I to XII.

#include <string_view>

namespace qv {

// The variant of the official PIT/MIT form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitMIT = 2;

class FormularzDane;

inline constexpr std::string_view kKodPitMIT = "PITMIT";
inline constexpr int kTypPitMIT = 22;
inline constexpr int kStronPitMIT = 1;
inline constexpr int kPozycjiPitMIT = 22;
inline constexpr int kPolPitMIT = 31;
inline constexpr int kBlokowPitMIT = 5;
inline constexpr int kKopiiPitMIT = 99;

// InicjalizujFormularzDanePitMIT: the positions in page-field order.
void InicjalizujFormularzDanePitMIT(FormularzDane& oFD);

// 0 for a copy attached to PIT-36, 1 for PIT-36L (the launcher's main-return argument), and back.
int NumerGlownegoPitMIT(std::string_view zalacznikDo);
std::string_view KodGlownegoPitMIT(int glowny);

}  // namespace qv
