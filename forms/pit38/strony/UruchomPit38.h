#pragma once
// PIT-38's side of the form-module protocol on the form window: the launcher, the completion
// of freshly built pages and the printing check.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT-38 of the filer (0 taxpayer, 1 spouse: each files their own). True when PIT-38
// is on screen; false when the set is not ready or the filer has no PIT-38.
bool UruchomPit38(int kto);
// The form recomputed and copied into its pages, and the identifier's fields set by its choice.
void UzupelnijPit38();
// The printing check: names the form "PIT-38" and asks about an identifier left blank.
void SprawdzFormularzPit38(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
