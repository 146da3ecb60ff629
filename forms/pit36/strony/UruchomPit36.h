#pragma once
// PIT-36's side of the form-module protocol on the form window: the launcher, the completion
// of freshly built pages, the printing check and the per-field hook of pages 3, 4 and 5.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT-36 of the filer (0 taxpayer, 1 spouse; a joint return is always the
// taxpayer's). True when PIT-36 is on screen; false when the set is not ready or the filer
// has no PIT-36.
bool UruchomPit36(int kto);

// The form recomputed and copied into its pages, the income rows re-summed from their detail
// sheets when the extra sheets are on, page 2 passed into the data once and the identifier
// fields of page 1 shown as NIP or PESEL.
void UzupelnijPit36();

// The printing check: names the form "PIT-36" and lists each required identifier left blank
// (the spouse's only on a joint return), read from page 1 as it is about to be printed.
void SprawdzFormularzPit36(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

// The per-field hook of pages 3 to 5: entering the contributions of 208 or 209 while the extra
// sheets are off shows the sum of the three lines the data keep for them.
void NaZmianePolaPit36(int nrStrony, int nrPola, int poprzedniePole);

}  // namespace qv
