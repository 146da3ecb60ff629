#pragma once
// DSF-1's side of the form-module protocol on the form window: the launcher, the fill-in of
// the freshly built pages and the printing check.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the DSF-1 of the filer (0 taxpayer, 1 spouse). The levy is owed by each person, so
// in a joint return too each spouse's DSF-1 is that spouse's own. True when DSF-1 is on
// screen; false when the set is not ready or the filer has no DSF-1 (nothing is shown).
bool UruchomDsf1(int nKto);

// The form recomputed and copied into its pages, the identifier box set up by its choice,
// and one forced pass of page 1's change handling as if field 1 had been left.
void UzupelnijDsf1();

// The printing check: names the form "DSF-1" and, when both the NIP and the PESEL field of
// page 1 are empty as they are about to be printed, lists "w poz.1".
void SprawdzFormularzDsf1(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
