#pragma once
// Opening a filer's PIT/Z on screen: the launcher finds the PIT/Z of the return (it never adds
// one: PIT-36 and PIT-36L attach it from their answers), opens it with its two pages and fills
// them, with the part not in force read-only.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPitZ (filer 0 or 1, main return 0 PIT-36 / 1 PIT-36L): true when the PIT/Z is on
// screen; false when the set is not ready or holds no such PIT/Z.
bool UruchomPitZ(int nKto, int nDokad);
// Outside expert mode takes the PIT/B totals over and recomputes the open PIT/Z, writes it into
// its pages and makes read-only what the user must not type: the part not in force, and the
// first row of the part in force while PIT/B copies supply it.
void UzupelnijPitZ();
// PIT/Z asks nothing before printing.
void SprawdzFormularzPitZ(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitZ(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
