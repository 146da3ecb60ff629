#pragma once
// PIT/DS, the special agricultural production attachment of PIT-36 and PIT-36L: its code, its
// 28 positions and where they stand on its three pages. A filer has numbered copies per return
// (at most 99); each copy states up to three branches run alone (B, sub-fields 1 to 3 of
// positions 7 to 13) and three run jointly (C, sub-fields 1 to 3 of positions 14 to 24), and
// copy 1 carries the totals over all copies (D, positions 25 to 28). Page 3 is the official
// list of branches and shows no position.

#include <string_view>

namespace qv {

// The variant of the official PIT/DS form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitDS = 6;

class FormularzDane;

inline constexpr std::string_view kKodPitDS = "PITDS";
inline constexpr int kTypPitDS = 21;
inline constexpr int kStronPitDS = 3;
inline constexpr int kPozycjiPitDS = 28;
inline constexpr int kKopiiPitDS = 99;
inline constexpr int kWierszyPitDS = 3;
// The fields of page 1 (positions 1 to 6 and the three rows of B) and of page 2 (the three
// rows of C and D).
inline constexpr int kPolPitDS1 = 27, kPolPitDS2 = 37;

// InicjalizujFormularzDanePitDS: the positions in page and field order.
void InicjalizujFormularzDanePitDS(FormularzDane& oFD);

// 0 for a copy attached to PIT-36, 1 for PIT-36L (the launcher's main-form argument), and back.
int NumerGlownegoPitDS(std::string_view zalacznikDo);
std::string_view KodGlownegoPitDS(int glowny);

}  // namespace qv
