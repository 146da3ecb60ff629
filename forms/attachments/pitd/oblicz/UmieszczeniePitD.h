#pragma once
// Where the set's single PIT/D is filed: the person who carries it (nPitDKogo) and with which
// of that person's returns (nPitDGdzie: 1 PIT-28, 2 PIT-36, 3 PIT-37). The predicates tell,
// from the set's composition, which parts of the PIT/D apply and whose column of the spouses'
// request is used; the two handlers keep the three attachment positions of every main return
// (person box, form-code box, spouse position) consistent with the placement.
//
// Headless; everything runs inside a form calculation on the interface thread.

#include <array>

namespace qv {

class FormularzDane;

// The PIT/D totals the spouses' request splits, each with its two request columns: the
// carrier's ("Podatnik") and the other spouse's ("Małżonek"). "Małżonkowie, bez względu na
// sposób rozliczenia podatku (indywidualnie albo wspólnie), wypełniają jeden załącznik PIT/D":
// spouses filing separately split its totals there, and a joint return deducts the totals.
// `rodzaj` the kind of return that deducts them: 1 PIT-28, 3 PIT-36 or PIT-37.
struct KolumnyWnioskuPitD {
  int razem, przekazujacy, malzonek, rodzaj;
};
inline constexpr std::array<KolumnyWnioskuPitD, 6> kKolumnyWnioskuPitD{{
    {11, 13, 14, 1}, {12, 15, 16, 3}, {21, 23, 24, 1}, {22, 25, 26, 3}, {30, 32, 33, 1}, {31, 34, 35, 3}}};
class FormularzZestawienie;

// Return-type code of a main return from its form code: "PIT28" 1, "PIT36" 2, "PIT37" 3, else 0.
int KodZeznaniaPitD(const FormularzDane& fd);
// Whether person `osoba` (1, 2) files the return of that code (1 PIT-28, 2 PIT-36, 3 PIT-37).
bool SkladaZeznaniePitD(const FormularzZestawienie& z, int osoba, int kod);

// A PIT-28 (resp. a PIT-36 or PIT-37) of the set takes PIT/D deductions.
bool AKTYWNYPITDDLAPIT28(const FormularzZestawienie& z);
bool AKTYWNYPITDDLAPIT3637(const FormularzZestawienie& z);
// The spouses file separately and both file that kind of return.
bool OSOBNOPITDDLAPIT28(const FormularzZestawienie& z);
bool OSOBNOPITDDLAPIT3637(const FormularzZestawienie& z);
// The spouses' request applies to that kind of return: only when they file separately and
// at least one of them files it. (A joint set has no request: its returns read the single
// amount, never the split columns.)
bool WNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z);
bool WNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z);
// 0 unless the spouses file separately; else 1 when the carrier files that kind of return
// plus 2 when the other spouse does.
int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z);
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z);

// The return (1 PIT-28, 2 PIT-36, 3 PIT-37) that takes what the PIT/D does not split off: the
// one the set names (nPitDGdzie) when its carrier files it, else the carrier's first return in
// that order; nPitDGdzie when the carrier files none.
int ZeznanieBioracePitD(const FormularzZestawienie& z);

// Hands the PIT/D over to person `kto`, exchanging the two columns of every spouses'-request
// pair so that each amount stays with the same person. nPitDGdzie is the caller's.
void PITDBEDZIETERAZDOLACZONYDO(FormularzZestawienie& z, int kto);

// The user's entry in the person box (`poleKto`) or the form-code box (`poleKod`) of a main
// return whose filer is `kto`; `zmienione` the position just edited (0: whole form). True
// when the placement changed (the forms tree is then to be rebuilt).
bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& fd, int kto, int zmienione, int poleKto, int poleKod);

// Rewrites the three attachment positions of a main return from the placement; `naEkranie`:
// the return is the form on screen (a notice may be shown, the spouse fields become read-only).
void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& fd, int kto, int poleKto, int poleKod, int poleMalzonek,
                                          bool naEkranie);

}  // namespace qv
