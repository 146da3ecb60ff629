#pragma once
// The PIT-2K statement's data model and calculation: 38 positions (16 with sub-fields on the
// one page), the identification exchanged with the set's personal data, the identifier
// checks, the default investment kind and the corrections of the entered years.
//
// Headless; the page and its window are in strony/ (StronaPit2K, OknoPitD).

namespace qv {

// The variant of the official PIT-2K form: its page prints it and its e-declaration writes it.
inline constexpr int kWariantPit2K = 9;

class FormularzDane;

inline constexpr const char* kKodPit2K = "PIT2K";
inline constexpr int kTypPit2K = 7;
// The years the statement takes: the investment begun from 1990, completed from 2002, the
// housing credit granted from 2002 to 2006.
inline constexpr int kPierwszyRokRozpoczeciaPit2K = 1990;
inline constexpr int kPierwszyRokZakonczeniaPit2K = 2002;
inline constexpr int kPierwszyRokKredytuPit2K = 2002;
inline constexpr int kOstatniRokKredytuPit2K = 2006;

void InicjalizujFormularzDanePIT2K(FormularzDane& fd);
void ObliczFormularzDanePIT2K(FormularzDane& fd, int nNr, int nSub, bool lLicz);

}  // namespace qv
