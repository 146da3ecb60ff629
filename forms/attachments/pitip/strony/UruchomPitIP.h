#pragma once
// Opening a PIT/IP copy on screen: the launcher picks the filer's main return (when not told),
// adds the copy when the return has none yet, and opens it on the form window with its three
// pages, filled from the data.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPitIP (filer 0 or 1, main return 1 PIT-36 / 4 PIT-36L / 0 the one the filer has):
// true when the copy is on screen; false while the set is being set up, for a filer or main
// return the set cannot have, and when the window could not open it.
bool UruchomPitIP(int nKto, int nGlowny);
// Copies the data into the pages and runs pages 1 and 2 through their change hooks, forced, so
// that the copy is recomputed as after an edit of positions 1 and 23.
void UZUPELNIJPITIP();
// PIT/IP asks nothing before printing.
void SprawdzFormularzPitIP(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitIP(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
