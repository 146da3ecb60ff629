#pragma once
// Working on the fields of a page shown in the form window: selecting and leaving a field
// (with its check and the page's change block), the field's action, copying and pasting a
// field or a group of linked lines, and what a key does to the selected field's content.
//
// Headless. The editing rules of a key (EdytujKlawiszem) touch only the field and the caret,
// so they are tested on a bare field; the page operations around them redraw and run hooks.

#include <optional>
#include <string>

#include "platform/draw/Geometria.h"

namespace qv {

class CPole;
class Formularz;
struct TekstOczyszczony;

// Makes field n the active one. `klik`: the selection comes from a mouse click at `punkt`
// (canvas pixels); `rysuj`: draw the field as active.
Formularz& Zaznacz(Formularz& f, int n, int zz, bool klik = false, std::optional<Punkt> punkt = std::nullopt,
                   bool rysuj = true);
// Leaves field n; false when its value is refused ("Wartość nieprawidłowa").
bool Odznacz(Formularz& f, int n, int zz);
Formularz& NaZmianePolaPrzyUtracieFocusu(Formularz& f, int zz);
void WykonajAktPole(Formularz& f, int zz);

// The active field's text, or its whole group's lines joined by CR and a space.
std::string Kopiuj(const Formularz& f);
// Puts a text into the active field, or spreads it over the lines of its group. Returns the
// number of fields written: 0, and nothing changed, when a field it would write may not be
// typed into (see PoleNaWklejanie) or the text carries a minus for a number that takes no sign.
// The text comes in by the one rule of a set's texts (OczyscTekst; a field of several lines
// keeps its line breaks): what it removed or composed goes to `oczyszczony`, for the paste to
// tell. A number
// field takes the whole number the text means (LiczbaWpisana: "12 345,67", its digit groups
// divided by spaces of any kind, is 12345.67), or nothing: then `odmowa` says why, naming what
// the field holds. The spaces that divided digit groups are the number's writing, not removed.
int Wklej(Formularz& f, const std::string& tekst, TekstOczyszczony* oczyszczony = nullptr, std::string* odmowa = nullptr);
// Whether a paste may write into the field: only where typing is allowed, never into a field
// that is not editable (outside expert mode) or locked because its return has been sent.
bool PoleNaWklejanie(const CPole& pole, bool trybEksperta);
bool poleMultilini(const Formularz& f);

// What a key did to a field's content.
struct SkutekKlawisza {
  bool przerysujPole = false;  // the field is to be drawn again as active
  bool zmiana = false;         // the change passes on at once (tick box, choice, marker)
  std::string odrzucony;       // why a typed character was not taken ("" when it was)
};
// The editing rules of one key on an editable field: `kursor` is the page's caret (from 1).
// The line break is not here (LamanieLinii).
SkutekKlawisza EdytujKlawiszem(CPole& pole, int& kursor, int kod);
// The line break at the caret in a multi-line field (false: the field takes none).
bool LamanieLinii(CPole& pole, int& kursor);

// The page operations of the editor: the rules above with the redraws and the change block.
void EdycjaKlawiszem(Formularz& f, int kod, int zz);
void EdycjaLamanieLinii(Formularz& f, int zz);

// Whether the key code is a character key (a printable character; see KodyKlawiszy.h).
bool ZnakowyKlawisz(int kod);

}  // namespace qv
