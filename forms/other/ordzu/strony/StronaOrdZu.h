#pragma once
// The single page of ORD-ZU (3), "UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI": its builder with
// the 23 fields, its printed layout (screen and paper alike) and its change handling.
//
// Fields: 1..6 the identifiers of subjects 1 and 2 (kind, NIP, PESEL each), 7..10 subject 1,
// 11..14 subject 2 (surname or full name, first or short name, birth date, REGON), 15..23 the
// nine justification lines, of which 16..23 name 15 as their main field, so that copying and
// pasting on the page treat the nine as one text. Subject 2 can be typed into only when the
// set is a couple's.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

// The page, its fields empty, its drawing and change actions installed. `lDwa`: the set is
// a couple's (filed jointly or separately). `szerokoscZakladek`: the tab bar's width.
std::shared_ptr<Formularz> ZrobOrdZU(bool lDwa, std::optional<double> szerokoscZakladek = std::nullopt);

// The printed layout of the page.
void RysujOrdZU(Formularz& oF);

// Field `nrPola` of page `nrStrony` was left: the identifier boxes follow their kind, the
// edit goes into the open ORD-ZU's data (which recomputes it) and back, and the changed
// fields are redrawn. With `wszystkie` the page is taken as a whole and only marked for
// redrawing.
void ZmianaOrdZU(int nrStrony, int nrPola, bool wszystkie = false);

}  // namespace qv
