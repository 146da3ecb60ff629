#pragma once
// The five pages of PIT-37 for the screen and for print: for each page its maker (the page
// object with its fields, and the blocks that bind the page to its drawing and its change
// handling), its drawing of the printed layout, and its change handler. The income table of
// section E is one layout and one set of fields, drawn and made once for each person.
//
// Page n's field k is the form data's page n, field k (InicjalizujFormularzDanePIT37): the
// order in which a maker creates its fields is the contract with the data model, and the
// order in which a drawing numbers its position boxes is the contract with the form itself.
//
// A page's drawing and its maker walk the page from the same top (2735) with a running y; the
// drawing raises a running position number box by box, the maker a running field index.
//
// The change handlers work on the form on screen (STAN().oAktywnyFormularzDane() and the
// pages STRONY().F(n)); `wymus` (from direct callers only; the pages' own blocks never pass it)
// takes the field into the data without the change test and only marks the page for redrawing.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"

namespace qv {

// The width of the tab bar the pages are shown in (absent: wide enough, nothing scrolled).
using SzerokoscZakladek = std::optional<double>;

// ---- page 1: header, section A (office, purpose, kind of correction), B, C.1 and C.2 ------
std::shared_ptr<Formularz> ZrobPit37(bool wspolne, SzerokoscZakladek zakladki = std::nullopt);
void RysujPit37(Formularz& strona);
void ZmianaPit37(int nrStrony, int nrPola, bool wymus = false);
// The kind of correction (position 8) can be entered only while a correction is marked
// (position 7, box 2). Changes only the editable flags.
void ZMIANAPIT37KOREKTA();

// ---- page 2: section D and the taxpayer's income table E.1 ----------------------------------
std::shared_ptr<Formularz> ZrobPit37_2(bool wspolne, SzerokoscZakladek zakladki = std::nullopt);
void RysujPit37_2(Formularz& strona);
void ZmianaPit37_2(int nrStrony, int nrPola, bool wymus = false);

// ---- page 3: the spouse's income table E.2, sections F, G and H -----------------------------
std::shared_ptr<Formularz> ZrobPit37_3(bool wspolne, SzerokoscZakladek zakladki = std::nullopt);
void RysujPit37_3(Formularz& strona);
void ZmianaPit37_3(int nrStrony, int nrPola, bool wymus = false);

// ---- page 4: sections I to N -----------------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit37_4(bool wspolne, SzerokoscZakladek zakladki = std::nullopt);
void RysujPit37_4(Formularz& strona);
void ZmianaPit37_4(int nrStrony, int nrPola, bool wymus = false);
// PIT-37 has no children's fields to set: changes nothing and answers false.
bool USTAWPOLADZIECIPIT37();

// ---- page 5: sections O, P, Q, the explanations and the instructions ------------------------
// The page is the same for every way of filing; `wspolne` is taken for the makers' common form.
std::shared_ptr<Formularz> ZrobPit37_5(bool wspolne, SzerokoscZakladek zakladki = std::nullopt);
void RysujPit37_5(Formularz& strona);
void ZmianaPit37_5(int nrStrony, int nrPola, bool wymus = false);

// ---- the income table of section E, for one person -------------------------------------------
// nKto 1: part E.1 (the taxpayer), any other: E.2 (the spouse); only the heading differs.
// Draws 37 position boxes from nPoz on and leaves nY 1150 lower.
void RYSUJPIT37_SEKCJAD(Formularz& strona, int nKto, int& nPoz, double& nY);
// Makes the 37 fields over those boxes from slot nNrPola on and leaves nY 1150 lower; the
// input fields take lEdycja, the computed ones are never editable.
void ZROBPIT37_SEKCJAD(Formularz& strona, int nKto, bool lEdycja, int& nNrPola, double& nY);

// The page makers by page number (1..5).
std::shared_ptr<Formularz> ZrobStronePit37(int nrStrony, bool wspolne, SzerokoscZakladek zakladki = std::nullopt);

}  // namespace qv
