#pragma once
// The two pages of DSF-1 for the screen and for print: page 1 carries every position (the
// identifier, the office's boxes, the year, section A place and purpose, B the identification
// and address, C the levy, D the signature), page 2 the explanations and the instructions and
// no field. For each page its maker (the page with its fields and the blocks that bind it to
// its drawing and its change handling), its drawing and its change handler.
//
// Page 1's field k is the data model's page 1, field k (PozycjeDsf1.h). The drawing and the
// maker walk the page from the same top with a running y, the drawing numbering the position
// boxes, the maker counting the fields, so each field lands in its box.
//
// The change handlers work on the form on screen (STAN().oAktywnyFormularzDane() and the pages
// STRONY().F(n)); `wymus` (from the fill-in only; the pages' own blocks never pass it) takes
// the field into the data without the change test and only marks the page for redrawing.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// ---- page 1: 31 fields ---------------------------------------------------------------------
std::shared_ptr<Formularz> ZrobDsf1(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujDsf1(Formularz& strona);
// The identifier's NIP and PESEL fields follow its choice whatever field was left; a field
// number of 0 or less (no field) goes no further.
void ZmianaDsf1(int nrStrony, int nrPola, bool wymus = false);

// ---- page 2: the explanations and the instructions, no field -------------------------------
std::shared_ptr<Formularz> ZrobDsf1_2(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujDsf1_2(Formularz& strona);
void ZmianaDsf1_2(int nrStrony, int nrPola, bool wymus = false);

// The page makers by page number (1, 2); nullptr for another.
std::shared_ptr<Formularz> ZrobStroneDsf1(int nrStrony, std::optional<double> szerokoscZakladek = std::nullopt);

}  // namespace qv
