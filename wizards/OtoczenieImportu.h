#pragma once
// What the import wizards need beyond the composing wizards' environment: this program's
// folder and the company folder named on the command line (the accounting product's program
// file and company proposed on the pages), the form hooks set to do nothing once the open form
// is closed, and the form on screen opened again after the persons were copied. The program
// fills it from its start-up state; tests fill it with stand-ins.

#include <functional>
#include <string>

#include "wizards/OtoczenieKreatorow.h"

namespace qv {

struct OtoczenieImportu {
  OtoczenieKreatorow kreatory;
  // KatalogProgramu and cKatalogZDanymiFirmy.
  std::string katalogProgramu;
  std::string katalogZDanymiFirmy;
  // ObslugaKlawiatury, ZakonczIZapiszForm, PrzeczytajForm and SprawdzFormularz := an action
  // that does nothing and answers 1.
  std::function<void()> wyzerujHakiFormularza;
  // UruchomFormularzAktualny.
  std::function<void()> uruchomFormularzAktualny;
};

}  // namespace qv
