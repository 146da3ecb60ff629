#pragma once
// The data model of DSF-1, the declaration of the solidarity levy (form code "DSF1", type 23),
// and its calculation. Positions are the official numbers of DSF-1 (2); every sub-field is a
// field of page 1, numbered in declaration order:
//   1      identifier: kind (0 NIP, 1 PESEL), NIP, PESEL           fields 1..3
//   2, 3   reference number and status of the sent e-declaration    4, 5
//   4      the year in which the levy is payable                     6
//   5      tax office                                                7
//   6      purpose (1 declaration, 2 correction)                     8
//          sub-fields 2..10: the nine lines of the ORD-ZU justification, in the data only
//   7      kind of correction, two tick boxes                        9, 10
//   8..19  surname, first name, birth date, the nine address items   11..22
//   20..27 the levy: income, contributions, art. 30f ust. 5 amounts, income after them, the
//          base, the levy, tax paid abroad, the levy due              23..30
//   28     the filer's signature: no sub-field, holds nothing
//   29     the person representing the filer                         31
//
// The identification mirrors the personal data of the DSF-1's own filer: the levy is owed by
// each person, so in a joint return too the spouse's DSF-1 shows and keeps the spouse's data.
// The amounts of the levy (positions 20, 21, 22 and 26) are the user's: DSF-1 reads nothing
// from the other returns.

#include <string_view>

namespace qv {

class FormularzDane;

inline constexpr std::string_view kKodDsf1 = "DSF1";
inline constexpr int kTypDsf1 = 23;
inline constexpr int kPozycjiDsf1 = 29;
inline constexpr int kStronDsf1 = 2;
// The variant of the official DSF-1 form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantDsf1 = 2;
// The purpose of filing, which also carries the ORD-ZU lines.
inline constexpr int kPozycjaCeluDsf1 = 6;
// The year of payment that position 4 holds: the levy on the 2025 income is paid in 2026.
inline constexpr std::string_view kRokZaplatyDsf1 = "2026";

// Declares the 29 positions (31 page fields, then the nine ORD-ZU lines on position 6).
void InicjalizujFormularzDaneDsf1(FormularzDane& oFD);

// nPoz, nSub: the position and sub-field just changed (0: the whole form); lAuto false in
// expert mode (the identification and the purpose are kept, nothing is computed or checked).
// The form data must belong to a return set (FormularzZestawienie): a run-time error else.
void ObliczFormularzDaneDsf1(FormularzDane& oFD, int nPoz, int nSub, bool lAuto);

}  // namespace qv
