#pragma once
// The data model of one ORD-ZU (form code "ORDZU", type 19) and its calculation. Positions
// are the official numbers of ORD-ZU (3):
//   1  identifier of subject 1: kind (0 NIP, 1 PESEL), NIP, PESEL   page 1 fields 1..3
//   2  identifier of subject 2, the same                            fields 4..6
//   3, 4 office use, no sub-field
//   5..8  subject 1: surname or full name, first or short name, birth date, REGON  fields 7..10
//   9..12 subject 2, the same                                        fields 11..14
//   13 the nine justification lines                                  fields 15..23
//
// Subject 1 is the ORD-ZU's own filer; subject 2 is the other spouse, only in a joint set.
// The identification is a view of the set's personal data: filled from them on every
// recalculation and written back on every edit of positions 1 to 12 (REGON, 8 and 12, lives
// only here). The nine lines are a view of the main return's lines: reloaded on every
// recalculation that is not an edit of position 13, written back on such an edit.

namespace qv {

// The variant of the official ORD-ZU form: its page prints it and its e-declaration writes it.
inline constexpr int kWariantOrdZu = 3;

class FormularzDane;

inline constexpr int kPozycjiOrdZu = 13;

// Declares the model on new form data (its cZalacznikDo already set) and installs the hooks.
void InicjalizujFormularzDaneOrdZU(FormularzDane& oFD);

// nPoz, nSub: the position and sub-field just changed (0: the whole form). The form data must
// belong to a return set (FormularzZestawienie); outside one nothing is done.
void ObliczFormularzDaneOrdZU(FormularzDane& oFD, int nPoz, int nSub);

}  // namespace qv
