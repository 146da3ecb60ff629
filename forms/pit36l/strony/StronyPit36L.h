#pragma once
// The six pages of PIT-36L for screen and print. Each page is one description of its rows,
// walked once to make the fields and once for every drawing, so that a field always lies in
// the box drawn for its position: page n's fields are numbered as its positions are declared
// (PozycjePit36L.h). Page 6 (the explanations and instructions) has no field.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Page n (1..6) of PIT-36L, shown in a tab bar of that width (absent: wide enough).
std::shared_ptr<Formularz> ZrobStronePit36L(int nrStrony, std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPit36L(Formularz& strona, int nrStrony);
// The change cycle of page n after field nrPola was left (`wymus`: taken in unchanged).
void ZmianaPit36L(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
