#pragma once
// What the PIT-37 page files share: a new page of the form's size, a field made the way the
// page makers make theirs, the running label of a position box, a described row of a band,
// the page on screen by its number and the change cycle every page runs after an edit.
//
// Internal to the PIT-37 pages.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/strony/StronyPit37.h"

namespace qv::pit37 {

inline constexpr double kGora = 2735;  // the top of every page's printed band
inline constexpr double kLewa = 165, kPrawa = 1930;
inline constexpr int kWariant = 31;    // the official form's variant, in the page-number box
inline constexpr int kStron = 5;

// A page of `ilPole` slots, 2100 x 2950 form units in an 800 x 1123 window.
std::shared_ptr<Formularz> NowaStrona(int ilPole, SzerokoscZakladek zakladki);

// One field stored at slot nPole, which then advances. The later CPole settings keep their
// defaults unless the caller sets them on the field given back.
CPole& DodajPole(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                 TypPola typ, int dl, bool editable, int sumator = 0, std::string tresc = {});

// A position number as the labels write it: plain digits followed by "." and the caption.
std::string Etykieta(int nPoz, std::string_view podpis = {});
// A labelled position box; nPoz advances.
void Ramka(Formularz& strona, int& nPoz, double x, double dol, double szerokosc, double wysokosc,
           std::string_view podpis = {});

// A row with a description: the outlined cell x 165 to 1430 over the row's height and its
// lines at x 175, 30 below the top and 25 lower each; an empty line leaves its place empty.
void OpisWiersza(Formularz& strona, double gora, double wysokosc, std::initializer_list<std::string_view> linie);

// The column heads of the taxpayer and the spouse over x 1430 to 1930 of a band.
void NaglowkiKolumn(Formularz& strona, double gora, double wysokosc);

// Page n of the open form as a page object, or nullptr.
Formularz* Strona(int n);

// The change cycle of a page, step 1: the field into the data and the form recomputed. True
// when the data took the change (false: unchanged, or refused by the field's check).
bool ZmianaWDanych(int nrStrony, int nrPola, bool wymus);
// Step 2: the changed fields of page n of the form redrawn, and field nrPola in any case; with
// `wymus` the page is only marked for redrawing.
void PrzerysujStrone(int n, bool wymus, int nrPola);

}  // namespace qv::pit37
