/*
 * Opens the PIT-37 window for a filer, brings freshly built pages in step with the data, and lists
 * blank identifiers before printing. The functions keep no state of their own: they reach the
 * active set, the form data and the pages through STAN, OKNO and STRONY, and leave out the work
 * whose object is null.
 */
#include "forms/pit37/strony/UruchomPit37.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/oblicz/SumyPit37.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/draw/Kolor.h"

namespace qv {

namespace {

// Null both when no set is active and when the active one is of another class, so callers need a
// single test.
FormularzZestawienie* AktywneZestawienie() {
  return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
}

// Page 2 recomputed as after a change of its first field, and marked for redrawing.
void ZmianaStrony2(FormularzDane& fd) {
  if (ZmianaWFormularzu(fd, 2, 1, true))
    if (StronaPol* s = STRONY().F(2)) s->przerysuj = true;
}

}  // namespace

bool UruchomPit37(int kto) {
  FormularzZestawienie* z = AktywneZestawienie();
  // Without an initialised set nothing is opened, and a form still present has its window closed
  // first.
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit37));
  o.kto = kto;
  o.tytul = "PIT-37";
  o.kolor = Kolor::rgb(220, 199, 182);
  return OKNO().OtworzFormularz(o);
}

void UzupelnijPit37() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  if (DodatkoweSumatoryPit37(*fd))
    for (int typ : kTypySumatorowDochodowPit37) PodsumujWypelnioneLiniePit37(*fd, typ);
  // After the sheet sums, so that page 2's change handling works on the re-summed positions.
  ZmianaStrony2(*fd);
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_2(*f1);
  USTAWPOLADZIECIPIT37();
  ZMIANAPIT37KOREKTA();
}

void SprawdzFormularzPit37(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-37";
  // One filled field of the pair is enough; the entry is added when both are blank.
  if (strony::PustePole(1, 2) && strony::PustePole(1, 3)) lista.push_back({"w poz.1", false});
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // Without form data or a set the return counts as a single filer's, and the second pair is not
  // checked.
  const bool wspolne = fd && fd->Zestawienie() && fd->Zestawienie()->nSklada() == 2;
  if (wspolne && strony::PustePole(1, 5) && strony::PustePole(1, 6)) lista.push_back({"w poz.2", false});
}

void NaZmianePolaPit37(int, int, int) {
  // Nothing to do: the fields that would take a line of their sheet when entered (126 and 127)
  // get it from the calculation, which puts a typed amount into line 1 itself.
}

}  // namespace qv
