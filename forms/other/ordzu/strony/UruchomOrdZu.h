#pragma once
// Opening an ORD-ZU on screen: the launcher the forms tree, the form window and printing
// call, the fill-in of the open page and the printing check. The main return of the ORD-ZU
// opened last is in the form window's memory of ORD-ZU (OknoFormularza::Pamiec).

#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

class FormularzDane;

// Shows the ORD-ZU of filer `nKto` (0 taxpayer, 1 spouse) that belongs to main return
// `nGdzie` (1 PIT-28, 2 PIT-36, 3 PIT-36L, 4 PIT-37, 5 PIT-38, 6 PIT-39, 7 DSF-1; 0 or absent:
// the one opened last). A joint PIT-36 or PIT-37 is the taxpayer's, so is its ORD-ZU. True
// when shown; false when the set is not ready, the set holds no such ORD-ZU (no page is
// built then), the form window cannot be set up, or there is no window side.
bool UruchomOrdZU(int nKto, std::optional<int> nGdzie = std::nullopt);

// Opens the given ORD-ZU (its filer and main return); false when the set is not ready.
bool UruchomOrdZUZFD(const FormularzDane& oFD);

// Fills the open page from the data: the whole form recomputed into the page, then the page
// taken back and recomputed once more, as after an edit of all its fields.
void UZUPELNIJORDZU();

// The printing check: ORD-ZU has no position whose emptiness printing asks about.
void SprawdzFormularzOrdZU(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
