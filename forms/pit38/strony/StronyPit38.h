#pragma once
// The three pages of PIT-38 for the screen and for print: page 1 the header, sections A (office,
// purpose, kind of correction), B (identification and address), C (income and loss under
// art. 30b ust. 1) and D (its tax); page 2 sections E and F (virtual currencies), G (to pay or
// overpaid), H (art. 44 ust. 1b by month), I (art. 45 ust. 3c) and J (the 1.5 % request);
// page 3 sections K to O, the explanations and the instructions. For each page its maker (the
// page with its fields and the blocks binding it to its drawing and its change handling), its
// drawing of the printed layout, and its change handler.
//
// Page n's field k is the data model's page n, field k (PozycjePit38.h). The drawing and the
// maker walk the page from the same top with a running y, the drawing numbering the position
// boxes, the maker counting the fields, so each field lands in its box.
//
// The change handlers work on the form on screen (STAN().oAktywnyFormularzDane() and the pages
// STRONY().F(n)); `wymus` (from direct callers only: the completion, a closing sheet) takes the
// field into the data without the change test and only marks the page for redrawing.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

std::shared_ptr<Formularz> ZrobPit38(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit38(Formularz& strona);
// The identifier's NIP and PESEL fields follow its choice whatever field was left.
void ZmianaPit38(int nrStrony, int nrPola, bool wymus = false);

std::shared_ptr<Formularz> ZrobPit38_2(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit38_2(Formularz& strona);
void ZmianaPit38_2(int nrStrony, int nrPola, bool wymus = false);

std::shared_ptr<Formularz> ZrobPit38_3(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit38_3(Formularz& strona);
void ZmianaPit38_3(int nrStrony, int nrPola, bool wymus = false);

// The page makers by page number (1 to 3); nullptr for another.
std::shared_ptr<Formularz> ZrobStronePit38(int nrStrony, std::optional<double> szerokoscZakladek = std::nullopt);

}  // namespace qv
