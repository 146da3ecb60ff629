#pragma once
// Opening a PIT/MIT copy on screen: the launcher finds the filer's copy of the return (adding
// one when asked for the copy past the last), opens it on the form window with its page and
// the copy navigator, filled from the data.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPitMIT (filer 0 or 1, main return 0 PIT-36 / 1 PIT-36L, copy index from 0): true when
// the copy is on screen.
bool UruchomPitMIT(int nKto, int nGlowny, int nNr = 0);
// Recomputes the open copy, writes it into its page and runs the change path as if the
// identifier had been left, so that copy 1's identification reaches the set.
void UzupelnijPitMIT();
// PIT/MIT has no check of its own before printing.
void SprawdzFormularzPitMIT(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitMIT(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
