#pragma once
// The additional refund of the child relief that PIT-36 and PIT-37 give where the tax could
// not take the whole relief: the relief not deducted of each person of the return, and the
// refund, which the social and health contributions the return names (the taxpayer's and the
// spouse's) cap.
//
// Spouses filing separately each name the couple's contributions on their own return, and
// the refunds of the two returns together may not exceed them. Each person's contributions
// are taken from that person's own return: where the two returns name them differently, the
// cap is the same for both returns all the same, and the set names the contradiction. Where the relief not deducted
// on both returns together is above a return's contributions, the return is refunded its part
// of them in proportion to its own relief not deducted: the taxpayer's part to the grosz, the
// spouse's the rest, so that two returns naming the same contributions are refunded exactly
// them. A proportion is used rather than the taxpayer's return first, since neither spouse
// has the better claim to the refund, and each return's part depends only on the two reliefs
// the set holds and on its own contributions, not on the order the returns are filed or
// computed in.

#include <optional>
#include <string>
#include <string_view>

#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;
struct KontekstObliczenia;

// Where a return keeps them: the contributions of the taxpayer and of the spouse, the relief
// not deducted of the taxpayer and of the spouse, and the refund; and the taxpayer's
// deductions from tax its PIT/O gives (the child relief among them) and its tax due, which
// the relief moves too.
struct PozycjeZwrotuUlgiNaDzieci {
  int skladkiPodatnika;
  int skladkiMalzonka;
  int ulgaPodatnika;
  int ulgaMalzonka;
  int zwrot;
  int odliczenia;
  int podatek;
};

inline constexpr PozycjeZwrotuUlgiNaDzieci kPozycjeZwrotuPit37{144, 145, 146, 147, 148, 137, 141};
inline constexpr PozycjeZwrotuUlgiNaDzieci kPozycjeZwrotuPit36{414, 415, 416, 417, 418, 302, 306};

// The contributions that cap the refund of the couple's child relief where they file
// separately: each person's own, from that person's return carrying the relief.
Liczba SkladkiMalzonkowDoZwrotu(const FormularzZestawienie& z);

// Where spouses file separately and one return names the other person's contributions
// otherwise than that person's own return, the notice naming both figures of each person;
// nothing where they agree.
std::optional<std::string> UwagaOSprzecznychSkladkach(const FormularzZestawienie& z);

// Where spouses file separately and a return's e-declaration, not yet filed, gives another
// refund than the return now does (the other spouse's change moved the couple's cap), the
// notice naming both figures; where no such e-declaration names it, each figure of a return
// not filed (KwotyUlgiNaDzieciOsobno) that an edit of the other spouse moved since the set was
// read is named with its figure before that edit; nothing where they agree.
std::optional<std::string> UwagaOZmienionymZwrocieMalzonka(const FormularzZestawienie& z);

// Both notices of the couple's cap, in one text; nothing where there is neither.
std::optional<std::string> UwagiOZwrocieMalzonkow(const FormularzZestawienie& z);

// The child relief not deducted that the return of `osoba` carrying the relief can refund:
// the set's, where that return has its first PIT/O; 0 where it has none.
Liczba UlgaNaDzieciDoZwrotu(const FormularzZestawienie& z, int osoba);

// Spouses filing separately: the refund the return of `osoba` carrying the relief gives with
// the set as it stands (as its recompute makes it); nothing where the person has no such
// return, or the spouses do not file separately.
std::optional<Liczba> ZwrotUlgiNaDzieciOsobno(const FormularzZestawienie& z, int osoba);

// Spouses filing separately: the deductions from tax and the tax due the return of `osoba`
// carrying the relief holds, and its refund as ZwrotUlgiNaDzieciOsobno gives it; nothing
// where that gives none.
std::optional<KwotyUlgiNaDzieci> KwotyUlgiNaDzieciOsobno(const FormularzZestawienie& z, int osoba);

// The child relief a filed return gave, as its e-declaration `dokument` holds it: its PIT/O's
// part E and the relief it deducted; nothing where the document gave relief for children none
// of its rows of part E identifies (only its refund is held then). A return filed with no
// PIT/O gave no child relief.
std::optional<UlgaNaDzieciZlozona> ZlozonaUlgaNaDzieci(std::string_view dokument);

// The child relief recomputed for the whole set, then the positions of `p` of the return of
// the run: the relief not deducted of its persons and the refund within its contributions
// (and, for spouses filing separately, within its part of them).
void ObliczZwrotUlgiNaDzieci(KontekstObliczenia& k, std::string_view kod, const PozycjeZwrotuUlgiNaDzieci& p);

}  // namespace qv
