/*
 * Opens DSF-1 for a person of the active set, fills in the open form and lists what it lacks. All
 * three work on shared state: the active set and form data, the window and the open pages.
 */
#include "forms/other/dsf1/strony/UruchomDsf1.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/other/dsf1/strony/StronyDsf1.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "platform/core/Tekst.h"

namespace qv {

bool UruchomDsf1(int nKto) {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  // Without an initialised set there is nothing to open, and a form window still open is closed.
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodDsf1));
  o.kto = nKto;
  o.tytul = "DSF-1";
  return OKNO().OtworzFormularz(o);
}

void UzupelnijDsf1() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  // The pages get the data first, then the identifier is filled in, and the forced change of field
  // 1 carries it back into the data.
  UaktualnijFormularz(*fd);
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
  ZmianaDsf1(1, 1, true);
}

void SprawdzFormularzDsf1(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "DSF-1";
  // Either number is enough: the gap is reported when both NIP and PESEL are empty.
  if (strony::PustePole(1, 2) && strony::PustePole(1, 3)) lista.push_back({"w poz.1", false});
}

}  // namespace qv
