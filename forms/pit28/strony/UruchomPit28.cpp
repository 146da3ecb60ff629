/*
 * Opens the PIT-28 window for one filer and holds the form's completion, its check before printing
 * and its page building. Launching needs an initialised set. Completion and the check work on the
 * active form data held by the engine's shared state and cope with there being none.
 */
#include "forms/pit28/strony/UruchomPit28.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

bool UruchomPit28(int kto) {
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  // The cast gives null for a missing set and for one of another type, so both end here, with an
  // open form closed.
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit28));
  o.kto = kto;
  o.tytul = "PIT-28";
  return OKNO().OtworzFormularz(o);
}

void UzupelnijPit28() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  // Without page 1 only the identifier rule is skipped; the change below still runs.
  if (Formularz* f1 = strony::Strona(1)) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
  ZmianaPit28_1(1, 1, true);
}

void SprawdzFormularzPit28(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-28";
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // Either sub-field filled is enough to pass.
  if (!fd || (Pusty(fd->Pole(1, 2)) && Pusty(fd->Pole(1, 3)))) lista.push_back({"w poz.1", false});
}

std::shared_ptr<Formularz> ZrobStronePit28Modulu(int n, const UstawieniaStron& u) {
  return ZrobStronePit28(n, u.szerokoscZakladek);
}

}  // namespace qv
