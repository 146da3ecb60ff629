#pragma once
// PIT-28 in the form window: its launcher, completion and check before printing. The ten pages
// of PIT-28 are not built yet: the launcher tells the user so and opens nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPit28 (filer index 0 taxpayer, 1 spouse): false while the pages are not built.
bool UruchomPit28(int kto);
// UZUPELNIJPIT28: the form data on screen recomputed.
void UzupelnijPit28();
// SprawdzFormularzPit28: "w poz.1" when the identifier holds neither a NIP nor a PESEL.
void SprawdzFormularzPit28(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
// The builder of page n: never reached while the launcher opens nothing; an internal fault
// if anything asks for a page of PIT-28 before the pages are built.
std::shared_ptr<Formularz> ZrobStronePit28(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
