/*
 * Opens PIT-39 in the form window, fills its pages from the form data and checks the identifier
 * before printing.
 */
#include "forms/pit39/strony/UruchomPit39.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "platform/core/Tekst.h"
#include "platform/draw/Kolor.h"

namespace qv {

bool UruchomPit39(int nKto) {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  // When the set is missing or not ready, a form still on screen is closed too, so it does not
  // stay open without its data.
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit39));
  o.kto = nKto;
  o.tytul = "PIT-39";
  o.kolor = Kolor::rgb(200, 200, 250);
  return OKNO().OtworzFormularz(o);
}

void UzupelnijPit39() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  // The data goes to the pages first, because the identifier box is then set up on page 1 as
  // filled.
  UaktualnijFormularz(*fd);
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
}

void SprawdzFormularzPit39(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-39";
  // One filled field is enough: a NIP without a PESEL lists nothing. Entries already in lista are
  // kept.
  if (strony::PustePole(1, 2) && strony::PustePole(1, 3)) lista.push_back({"w poz.1", false});
}

}  // namespace qv
