#pragma once
// Opening a PIT/DS copy on screen: the launcher finds the filer's copy of the return (adding one
// when asked for a copy past the last), opens it on the form window with its three pages and
// the copy navigator, filled from the data.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPitDS (filer 0 or 1, main return 0 PIT-36 / 1 PIT-36L, copy index from 0): true when
// the copy is on screen.
bool UruchomPitDS(int nKto, int nGlowny, int nNr = 0);
// Recomputes the open copy and writes it into its pages.
void UZUPELNIJPITDS();
// PIT/DS asks nothing before printing.
void SprawdzFormularzPitDS(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitDS(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
