#pragma once
// The two pages of PIT-39 for the screen and for print: page 1 the header, sections A (place
// and purpose), B (identification and address), C (the income from the sale) and D (the
// tax); page 2 sections E to K (the amount to pay, the art. 44 ust. 1b tax by month, the art.
// 45 ust. 3c income, the 1.5 % request, the supplementary information, the attachments, the
// signatures) with the explanations and the instructions. For each page its maker (the page
// with its fields and the blocks that bind it to its drawing and its change handling), its
// drawing and its change handler.
//
// Page n's field k is the data model's page n, field k (PozycjePit39.h). The drawing and the
// maker walk the page from the same top with a running y, so each field lands in its box.
//
// The change handlers work on the form on screen; `wymus` (from the fill-in and the sheets
// closing) takes the field into the data without the change test and only marks the page.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// ---- page 1: 32 fields ---------------------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit39(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit39(Formularz& strona);
// The identifier's NIP and PESEL fields follow its choice whatever field was left.
void ZmianaPit39(int nrStrony, int nrPola, bool wymus = false);

// ---- page 2: 25 fields ---------------------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit39_2(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit39_2(Formularz& strona);
void ZmianaPit39_2(int nrStrony, int nrPola, bool wymus = false);

// The page makers by page number (1, 2); nullptr for another.
std::shared_ptr<Formularz> ZrobStronePit39(int nrStrony, std::optional<double> szerokoscZakladek = std::nullopt);

}  // namespace qv
