#pragma once
// PIT-37's side of the form-module protocol on the form window: the launcher, the completion
// of freshly built pages, the printing check and the per-field hook of pages 2 and 3.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

// Opens the PIT-37 of the filer (0 taxpayer, 1 spouse; a joint return is always the
// taxpayer's). True when PIT-37 is on screen; false when the set is not ready or the filer
// has no PIT-37.
bool UruchomPit37(int kto);

// The form recomputed and copied into its pages, the income positions re-summed from their
// detail sheets when the extra sheets are on, the form's change handling run once, and the
// pages' own completion (identifier fields of page 1, the children's fields, the correction
// switch).
void UzupelnijPit37();

// The printing check (the engine's SprawdzFormularz): names the form "PIT-37" and lists each
// required identifier left blank. It reads the identifier fields on page 1 as they are about
// to be printed (STRONY().F(1)), not the data.
void SprawdzFormularzPit37(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

// The per-field hook of pages 2 and 3. With the pages as built it changes nothing.
void NaZmianePolaPit37(int nrStrony, int nrPola, int poprzedniePole);

}  // namespace qv
