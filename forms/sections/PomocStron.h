#pragma once
// What the page builders and drawings of every form share: a new page of the forms' size, a
// field stored in the page's next slot, the label of a position box and the box itself, the
// page on screen by its number and the change cycle every page runs after an edit.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"

namespace qv::strony {

inline constexpr double kGora = 2735;  // the top of every page's printed band
inline constexpr double kLewa = 165, kPrawa = 1930;

// A page of `ilPole` slots, 2100 x 2950 form units in an 800 x 1123 window, shown in a tab bar
// of that width (absent: wide enough).
std::shared_ptr<Formularz> NowaStrona(int ilPole, std::optional<double> zakladki);

// One field stored at slot nPole, which then advances. The later CPole settings keep their
// defaults unless the caller sets them on the field given back.
CPole& DodajPole(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                 TypPola typ, int dl, bool editable, int sumator = 0, std::string tresc = {});

// One field with its digit cells (`pola`) and whether a zero is written in it (`zerowpis`),
// stored at slot nPole, which then advances.
CPole& DodajPoleKomorek(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                        TypPola typ, int dl, bool pola, bool editable, bool zerowpis = false);
// An amount field inside a box from x of width w at y: its text 20 and its inner rectangle 10 in
// from each edge, 50 high.
void DodajKwoteWRamce(Formularz& strona, int& nPole, double x, double w, double y, bool editable,
                      bool zerowpis = false);

// The background of the boxes the tax office fills (FormCiemny, as the page is drawn now).
KolorPola KolorCiemny();

// A position number as the labels write it: plain digits followed by "." and the caption.
std::string Etykieta(int nPoz, std::string_view podpis = {});
// A labelled position box; nPoz advances.
void Ramka(Formularz& strona, int& nPoz, double x, double dol, double szerokosc, double wysokosc,
           std::string_view podpis = {});

// The tax office's dark boxes at the top right of a return's first page, the document number
// and the status that the gateway's reference number fills: drawn as positions nPoz and
// nPoz + 1, and made as the page's fields nPole and nPole + 1 (not editable).
void RysujPolaUrzedu(Formularz& strona, int& nPoz);
void DodajPolaUrzedu(Formularz& strona, int& nPole);

// Page n of the open form as a page object, or nullptr.
Formularz* Strona(int n);
// Whether field `pole` of page `strona` of the open form shows nothing (or is not there): the
// printing checks' test of a required identifier.
bool PustePole(int strona, int pole);

// The change cycle of a page, step 1: the field into the data and the form recomputed. True
// when the data took the change (false: unchanged, or refused by the field's check).
bool ZmianaWDanych(int nrStrony, int nrPola, bool wymus);
// Step 2: the changed fields of page n of the form redrawn, and field nrPola in any case; with
// `wymus` the page is only marked for redrawing.
void PrzerysujStrone(int n, bool wymus, int nrPola);

}  // namespace qv::strony
