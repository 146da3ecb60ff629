#pragma once
// PIT/IP, the attachment on the income from qualified intellectual-property rights taxed at
// 5 %: its code, its 44 positions on three pages. A filer has at most one copy per main return
// (PIT-36 or PIT-36L), always numbered 1; position n is data field n and element P_n.

#include <string_view>

namespace qv {

// The variant of the official PIT/IP form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitIP = 5;

class FormularzDane;

inline constexpr std::string_view kKodPitIP = "PITIP";
inline constexpr int kTypPitIP = 24;
inline constexpr int kStronPitIP = 3;
inline constexpr int kPozycjiPitIP = 44;
// The first position of pages 2 and 3.
inline constexpr int kPierwszaPitIP2 = 23, kPierwszaPitIP3 = 38;

// InicjalizujFormularzDanePitIP: positions 1-22 on page 1, 23-37 on page 2, 38-44 on page 3.
void InicjalizujFormularzDanePitIP(FormularzDane& oFD);

// The launcher's main-return argument: 1 for PIT-36, 4 for PIT-36L; 0 for any other code.
int NumerGlownegoPitIP(std::string_view zalacznikDo);
// "PIT36" for 1, "PIT36L" for 4, "" for any other number.
std::string_view KodGlownegoPitIP(int glowny);

}  // namespace qv
