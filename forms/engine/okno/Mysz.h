#pragma once
// The mouse on a form page: selecting the field under the pointer, leaving the active field,
// dragging the canvas, closing a summing sheet by a click outside it, and what a click does
// inside the active field (its action on a double click, its summing sheet, the choice fields,
// the caret under the pointer).
//
// Headless. Positions are pixels of the page's tab with the origin at its lower left corner.

#include <optional>

#include "platform/draw/Geometria.h"

namespace qv {

class Formularz;

// Event kinds of Myszka.
namespace zdarzenieMyszy {
inline constexpr int Klik = 1;
inline constexpr int Wcisniety = 2;
inline constexpr int Ruch = 3;
inline constexpr int Puszczony = 4;  // button up, and a double click
}  // namespace zdarzenieMyszy

// One mouse event; `poz` may be moved in place (into the sheet's pixels, into form units).
// Returns false after the event closed a summing sheet.
bool Myszka(Formularz& f, int rodzaj, Punkt& poz, int zz);
// A click into the active field at `poz` (canvas pixels); `doPrawej`: its text is drawn
// right-aligned at the moment of the click.
Formularz& MyszkaKlik(Formularz& f, Punkt poz, bool doPrawej, int zz);

// The field under a window position: the highest-numbered field of kind 0 or more whose frame
// holds the point (edges included); 0 for none.
int PoleWPunkcie(const Formularz& f, Punkt poz);
// Whether a window position lies on the canvas (inside the border, off the scroll bars).
bool NaPlotnie(Punkt poz, Rozmiar obszar);

}  // namespace qv
