#pragma once
// PIT-28 in the form window: its launcher, completion, check before printing and pages.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

inline constexpr int kStronPit28 = 10;

// UruchomPit28 (filer index 0 taxpayer, 1 spouse; a joint return is the taxpayer's).
bool UruchomPit28(int kto);
// UZUPELNIJPIT28: the data into the pages, the identifier rule of page 1, then the change of
// page 1's first field handed on without painting (the row lock of page 2 and one recompute).
void UzupelnijPit28();
// SprawdzFormularzPit28: "w poz.1" when the identifier holds neither a NIP nor a PESEL.
void SprawdzFormularzPit28(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePit28Modulu(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
