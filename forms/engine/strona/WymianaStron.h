#pragma once
// Values between the form data and the pages of the form open on screen (STRONY().F(n)) and
// the summing sheet open over it (STRONY().FSum()), and the change cycle that runs after
// every edit: check the field, store it in the data, recompute, copy every value back into
// the pages (applying what the calculation decided for the screen), and report whether the
// changed fields are to be redrawn.
//
// Only page-bound entries (binding 0) take part in the page exchange; between an entry and
// its field pass the content and, outside expert mode, the limit (limit first). The form data
// never call into this layer: the page side (the form modules' pages, the summing sheets,
// the form window) does.

#include <string>

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

class CPole;
class Formularz;

// Page to data: position `pozycja` only (1..n), or every entry with its consistency trace
// lines. Nothing when `fd` is not the form on screen.
FormularzDane& ZFormularza(FormularzDane& fd, int pozycja = 0);
// Data to pages: the entries of page `strona` (1 or more) without checks, or every entry with
// its four checks. The calculation's decisions for the screen are applied on the way.
FormularzDane& DoFormularza(FormularzDane& fd, int strona = 0);
// The whole form recomputed and copied into the pages.
FormularzDane& UaktualnijFormularz(FormularzDane& fd);
// The change cycle after field `pole` of page `strona` was left; true when the form was
// recomputed and written back.
bool ZmianaWFormularzu(FormularzDane& fd, int strona = 0, int pole = 0, bool wymus = false);

// Page `strona` of the form handed over whole (a save, a print, a step that reads the set) while
// its field is still being typed into: the field's content goes into the data only as the
// field's rule takes it. What the rule refuses is neither taken nor kept: the field shows what
// the data hold again, and the user is told what was refused, why, and what the field holds.
// True when a field was so refused.
bool OdrzucWpisywanePole(FormularzDane& fd, Formularz& strona);

// Sheet to data: the entries bound to sheet `sumator` (of position `pozycja` only, when given)
// take the texts of the sheet's fields. Nothing while no sheet is open.
FormularzDane& ZSumatora(FormularzDane& fd, int sumator, int pozycja = 0);
// Data to sheet: the sheet's fields take the entries bound to `sumator`.
FormularzDane& DoSumatora(FormularzDane& fd, int sumator);
// Recomputes the position fed by sheet `sumator` and copies it into the sheet; true when an
// entry bound to the sheet was found.
bool UaktualnijSumator(FormularzDane& fd, int sumator);

// A number the field writes another way than the data ("6105" in a box of whole zlotys for the
// "6105.00" the data hold) is the same value, not a change: taking it from the page, the data
// keep their own writing, so that merely looking at a page or sheet rewrites nothing. A choice
// drawn by its number is the same choice for an empty entry and the page's "0".
bool TaSamaLiczba(const CPole& pole, const std::string& dane);

// The on-screen field that shows the entry: slot nPole of page nStrona of the open form;
// nullptr when no page is open there, the slot is empty, or the entry is not page-bound.
CPole* Kontrolka(const FormularzDanePole& w);

}  // namespace qv
