#pragma once
// Pages 1 to 3 of PIT-36L drawn as the paper form: page 1 the header, the title with the tax
// year, parts A to D; page 2 parts E and F and part G up to G.2; page 3 the rest of part G and
// part H. Each page's fields are made in the order its positions declare them
// (PozycjePit36L.h), lowered by the same row steps as the drawing, so that every field lies in
// the box drawn for its position.
//
// Internal to the PIT-36L pages: StronyPit36L.cpp makes the page object and calls these.

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Page n (1 to 3): its fields made on the new page, and its printed layout drawn.
void ZrobPolaPit36L123(Formularz& f, int nrStrony);
void RysujPit36L123(Formularz& f, int nrStrony);

}  // namespace qv
