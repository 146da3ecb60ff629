#pragma once
// PIT/Z, the attachment of PIT-36 and PIT-36L for a business that used the exemption of
// art. 44 ust. 7a: its code, its 39 positions and where they stand on its two pages. A filer
// has at most one per return; part B (the exemption used this year, PIT-36 only) or part C
// (the addition of art. 44 ust. 7f for an earlier year's exemption) is in force, the other holds
// zeros.

#include <string_view>

namespace qv {

// The variant of the official PIT/Z form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitZ = 11;

class FormularzDane;
class FormularzZestawienie;

inline constexpr std::string_view kKodPitZ = "PITZ";
inline constexpr int kTypPitZ = 11;
inline constexpr int kStronPitZ = 2;
inline constexpr int kPozycjiPitZ = 39;
// Positions 1 to 26 are page 1's fields 1 to 26, positions 27 to 39 page 2's fields 1 to 13.
inline constexpr int kPolPitZ1 = 26, kPolPitZ2 = 13;

// InicjalizujFormularzDanePITZ: the positions in page and field order.
void InicjalizujFormularzDanePITZ(FormularzDane& oFD);

// 0 for a PIT/Z of PIT-36, 1 for PIT-36L (the launcher's main-return argument), and back.
int NumerGlownegoPitZ(std::string_view zalacznikDo);
std::string_view KodGlownegoPitZ(int glowny);

// Part B is in force for a PIT/Z of PIT-36 whose filer's option in the set is 0; part C for
// any other (always for PIT-36L).
bool CzescBPitZ(const FormularzZestawienie& z, int osoba, std::string_view zalacznikDo);

}  // namespace qv
