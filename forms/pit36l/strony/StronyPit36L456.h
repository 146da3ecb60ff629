#pragma once
// Pages 4, 5 and 6 of PIT-36L as the paper form lays them out: for each its maker (the page with
// its fields and the blocks that bind it to its drawing and its change handling), its drawing
// and its change handler. Page 4 holds parts I to L (positions 79 to 146, field i showing
// position 78 + i), page 5 parts M to U (positions 147 to 195), page 6 the explanations and
// the instructions, with no field.
//
// A maker and its drawing walk the same heights from the top of the page, so that every field
// lies in the box printed for its position.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// `zakladki`: the width of the tab bar the page is shown in (absent: wide enough).
std::shared_ptr<Formularz> ZrobPit36L_4(std::optional<double> zakladki = std::nullopt);
void RysujPit36L_4(Formularz& strona);
void ZmianaPit36L_4(int nrStrony, int nrPola, bool wymus = false);

std::shared_ptr<Formularz> ZrobPit36L_5(std::optional<double> zakladki = std::nullopt);
void RysujPit36L_5(Formularz& strona);
void ZmianaPit36L_5(int nrStrony, int nrPola, bool wymus = false);

std::shared_ptr<Formularz> ZrobPit36L_6(std::optional<double> zakladki = std::nullopt);
void RysujPit36L_6(Formularz& strona);
void ZmianaPit36L_6(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
