#pragma once
// Opening a PIT/O copy on screen: the launcher decides which filer, main return and copy are
// meant (adding a copy when asked for one that does not exist), and opens the copy on the
// form window with its five pages and the copy navigator, filled from the data.

#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// UruchomPitO (filer index 0 or 1, main return 1..4 or 0 to choose, copy index from 0, add a
// missing copy): true when the copy is on screen. The main return and the copy shown are kept
// in the form window's memory of PIT/O (OknoFormularza::Pamiec).
bool UruchomPitO(int nKto, int nGlowny = 0, int nNr = 0, bool lNowy = true);

// Refreshes every page of the open PIT/O from its data.
void UZUPELNIJPITO();
// The check before printing: a PIT/O asks for no unfilled position.
void SprawdzFormularzPitO(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

}  // namespace qv
