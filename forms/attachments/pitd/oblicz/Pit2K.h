#pragma once
// The PIT-2K statement's data model and calculation: 38 positions (16 with sub-fields on the
// one page), the identification exchanged with the set's personal data, the identifier
// checks, the default investment kind and the corrections of the entered years.
//
// Headless; the page and its window are in strony/ (StronaPit2K, OknoPitD).

namespace qv {

class FormularzDane;

inline constexpr const char* kKodPit2K = "PIT2K";
inline constexpr int kTypPit2K = 7;

void InicjalizujFormularzDanePIT2K(FormularzDane& fd);
void ObliczFormularzDanePIT2K(FormularzDane& fd, int nNr, int nSub, bool lLicz);

}  // namespace qv
