/*
 * Opens PIT-38 on the form window, completes its pages and checks for a blank identifier, working
 * on whichever set, form and pages the engine holds as current.
 */
#include "forms/pit38/strony/UruchomPit38.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "platform/draw/Kolor.h"

namespace qv {

bool UruchomPit38(int kto) {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  // With no initialised set there is nothing to open, and a form still on screen is closed as
  // well.
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit38));
  o.kto = kto;
  o.tytul = "PIT-38";
  o.kolor = Kolor::rgb(153, 204, 255);
  return OKNO().OtworzFormularz(o);
}

void UzupelnijPit38() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  // Follows the refresh because it works on page 1's fields; it is skipped when page 1 is not a
  // Formularz.
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
}

void SprawdzFormularzPit38(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-38";
  // One filled field of the two is enough to avoid the remark.
  if (strony::PustePole(1, 2) && strony::PustePole(1, 3)) lista.push_back({"w poz.1", false});
}

}  // namespace qv
