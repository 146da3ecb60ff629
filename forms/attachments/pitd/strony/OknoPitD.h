#pragma once
// The form windows of PIT/D and PIT-2K on the form engine's window (OKNO), and the PIT/D
// interest summing sheet on its summing-sheet engine: opening, the refresh that sets which
// split and request fields may be typed into, the print checks, and the registrations.
//
// Headless like the engine's window: the tab bar and the canvas come from the window side.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

class Sumator;

bool UruchomPitD();
void UZUPELNIJPITD();
void SprawdzFormularzPitD(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

bool UruchomPit2K();
void UZUPELNIJPIT2K();
void SprawdzFormularzPit2K(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

std::shared_ptr<Sumator> ZrobSumatorPitD(int nTypSum, int nStrona, int nPole);
void ZMIANASUMATORPITD(Sumator& oSum, int nPole);
int ZAKONCZSUMATORPITD(Sumator& oSum, int zz);

// The interest summing sheet, for PIT/D's row of the summing-sheet driver.
void ZarejestrujSumatoryPitD();

}  // namespace qv
