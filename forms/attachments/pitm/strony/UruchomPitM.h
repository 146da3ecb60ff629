#pragma once
// PIT/M's side of the form-module protocol on the form window: the launcher, the fill-in of
// the page and the printing check.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT/M of the filer (0 taxpayer, 1 spouse): spouses each file their own, whatever
// their filing mode. False when the set is not ready or holds no PIT/M for the filer.
bool UruchomPitM(int nKto);
// The form recomputed and copied into its page, the identifier box set up by its choice.
void UZUPELNIJPITM();
// PIT/M has no required positions: printing asks nothing about it.
void SprawdzFormularzPitM(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitM(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
