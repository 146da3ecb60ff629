/*
 * Opens the filer's PIT/M in the form window, refills its page from the data and builds the page
 * for the engine.
 */
#include "forms/attachments/pitm/strony/UruchomPitM.h"

#include "forms/attachments/pitm/oblicz/PozycjePitM.h"
#include "forms/attachments/pitm/strony/StronyPitM.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"

namespace qv {

bool UruchomPitM(int nKto) {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) {
    // Without a prepared set, a form still on screen is closed before the launcher gives up.
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitM));
  o.kto = nKto;
  o.tytul = "PIT/M";
  return OKNO().OtworzFormularz(o);
}

void UZUPELNIJPITM() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  // Must follow UaktualnijFormularz, since the identifier box is set up by the choice that call
  // copies into the page.
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
}

void SprawdzFormularzPitM(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/M";
}

std::shared_ptr<Formularz> ZrobStronePitM(int n, const UstawieniaStron& u) {
  // Page 1 is the whole form; other numbers give null.
  return n == 1 ? ZrobPitM(u.szerokoscZakladek) : nullptr;
}

}  // namespace qv
