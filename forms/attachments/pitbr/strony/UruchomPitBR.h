#pragma once
// Opening a PIT/BR copy on screen: the launcher finds the filer's copy of the return (adding one
// when asked for a copy past the last), opens it on the form window with its four pages and
// the copy navigator, and brings it up to date.

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPitBR (filer 0 or 1, main return 0 PIT-36 / 1 PIT-36L, copy index from 0): true when
// the copy is on screen.
bool UruchomPitBR(int nKto, int nDokad, int nNr = 0);
// Recomputes the open copy, writes it into its pages and runs the changes of pages 1 and 2 as
// if their first fields were left (the identification goes into the set).
void UZUPELNIJPITBR();
void SprawdzFormularzPitBR(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
std::shared_ptr<Formularz> ZrobStronePitBR(int n, const UstawieniaStron& ustawienia);

}  // namespace qv
