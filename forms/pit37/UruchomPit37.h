#pragma once
// PIT-37's side of the form-module protocol: the launcher, the completion of freshly built
// pages, the printing check, the extra-summing-sheets hook and the per-field hook of pages 2
// and 3. The data side is here; the window (tab bar, pages, showing them) comes through
// USLUGI_PIT37().okno.

#include <string>
#include <vector>

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"

namespace qv {

class FormularzDane;

// Opens the PIT-37 of the filer (0 taxpayer, 1 spouse; a joint return is always the
// taxpayer's). True when PIT-37 is on screen; false when the set is not ready, the filer has
// no PIT-37, or the pages cannot be built (no window side installed).
bool UruchomPit37(int kto);

// The form recomputed and copied into its pages, the income positions re-summed from their
// detail sheets when the extra sheets are on, and the form's change handling run once.
void UzupelnijPit37();

// The printing check (the engine's SprawdzFormularz): names the form "PIT-37" and lists each
// required identifier left blank. It reads the identifier fields on page 1 as they are about
// to be printed (STRONY().F(1)), not the data.
void SprawdzFormularzPit37(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);

// The extra summing sheets were switched on or off: the detail-sheet lines of these form
// data follow (for every PIT-37 of the set, whatever form is on screen).
void ZmienionoDodatkoweSumatoryPit37(FormularzDane& fd, bool nowyStan);

// The per-field hook of pages 2 and 3. With the pages as built it changes nothing.
void NaZmianePolaPit37(int nrStrony, int nrPola, int poprzedniePole);

}  // namespace qv
