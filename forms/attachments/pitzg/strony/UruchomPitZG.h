#pragma once
// Opening a PIT/ZG copy: the launcher with the copy navigator (the filer's copies, a new one at
// or past the end), the completion of the pages and the check before printing.

#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

// nKto 0 the taxpayer, 1 the spouse; nNr the copy from 0 (negative: the first; at or past the
// last: one new copy). False when the set is not ready or the window cannot open the copy.
bool UruchomPitZG(int nKto, int nNr = 0);
void UzupelnijPitZG();
// PIT/ZG has no position that printing asks for.
void SprawdzFormularzPitZG(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
