#pragma once
// PIT-36L's side of the form-module protocol on the form window: the launcher, the fill-in of
// the freshly built pages and the printing check.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT-36L of the filer (0 taxpayer, 1 spouse), each filer's own. True when it is on
// screen; false when the set is not ready or the filer has no PIT-36L.
bool UruchomPit36L(int nKto);
// The form recomputed and copied into its pages.
void UzupelnijPit36L();
// The printing check: names the form "PIT-36L" and lists "w poz.1" when the NIP is empty.
void SprawdzFormularzPit36L(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
