#pragma once
// PIT-28/B in the form window: its launcher, completion, check before printing and pages.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPit28B (filer index 0 or 1, copy index from 0).
bool UruchomPit28B(int kto, int ktory);
void UzupelnijPit28B();
void SprawdzFormularzPit28B(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePit28B(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
