#pragma once
// PIT-39's side of the form-module protocol on the form window: the launcher, the fill-in of
// the freshly built pages and the printing check.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT-39 of the filer (0 taxpayer, 1 spouse): each spouse files a PIT-39 of their
// own, also in a joint set. True when PIT-39 is on screen; false when the set is not ready or
// the filer has no PIT-39.
bool UruchomPit39(int nKto);

// The form recomputed and copied into its pages, and the identifier box set up by its choice.
void UzupelnijPit39();

// The printing check: names the form "PIT-39" and, when both the NIP and the PESEL field of
// page 1 are empty as they are about to be printed, lists "w poz.1".
void SprawdzFormularzPit39(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
