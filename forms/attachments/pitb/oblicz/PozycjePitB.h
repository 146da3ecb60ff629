#pragma once
// PIT/B, the business-income attachment of PIT-36 and PIT-36L: its code, its 39 positions and
// where they stand on its two pages. A filer has numbered copies per return (at most 99); each
// copy states the own business (B) and up to two partnerships (C, sub-fields 1 and 2 of
// positions 11 to 21), and copy 1 carries the totals over all copies (D.1 to D.3).

#include <string_view>

namespace qv {

// The variant of the official PIT/B form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitB = 22;

class FormularzDane;

inline constexpr std::string_view kKodPitB = "PITB";
inline constexpr int kTypPitB = 6;
inline constexpr int kStronPitB = 2;
inline constexpr int kPozycjiPitB = 39;
inline constexpr int kKopiiPitB = 99;
// The fields of page 1 (positions 1 to 25, the partnership positions twice) and of page 2.
inline constexpr int kPolPitB1 = 36, kPolPitB2 = 14;

// InicjalizujFormularzDanePITB: the positions in page and field order.
void InicjalizujFormularzDanePITB(FormularzDane& oFD);

// 0 for a copy attached to PIT-36, 1 for PIT-36L (the launcher's main-form argument), and back.
int NumerGlownegoPitB(std::string_view zalacznikDo);
std::string_view KodGlownegoPitB(int glowny);

}  // namespace qv
