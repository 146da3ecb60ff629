/*
 * Connects PIT-36 with the form window: opens it for a person, brings freshly built pages in line
 * with the data, lists blank identifiers before printing and refreshes the contribution fields on
 * entry. The functions pass nothing to each other; they find the active set, form data and pages
 * through STAN, STRONY and OKNO and test them for null before use.
 */
#include "forms/pit36/strony/UruchomPit36.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/draw/Kolor.h"

namespace qv {

namespace {

FormularzZestawienie* AktywneZestawienie() {
  return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
}

// A page or field that does not exist counts as blank, and so does one holding only spaces.
bool PustePole(int strona, int pole) {
  const StronaPol* s = STRONY().F(strona);
  const CPole* p = s ? s->Pole(pole) : nullptr;
  return !p || Obetnij(p->trescwidoczna()).empty();
}

}  // namespace

bool UruchomPit36(int kto) {
  FormularzZestawienie* z = AktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) {
    // With no set ready, a form still on screen is closed as well.
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit36));
  o.kto = kto;
  o.tytul = "PIT-36";
  o.kolor = Kolor::rgb(197, 224, 179);
  return OKNO().OtworzFormularz(o);
}

void UzupelnijPit36() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  if (DodatkoweSumatoryPit36(*fd))
    for (int typ : kTypySumatorowDochodowPit36) PodsumujSumatorPit36(*fd, typ, false);
  // Forced only after the rows have been re-summed, so that page 2 is handled with the new sums in
  // the data.
  ZmianaPit36_2(2, 1, true);
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_2(*f1);
}

void SprawdzFormularzPit36(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-36";
  // One filled field of the two is enough.
  if (PustePole(1, 2) && PustePole(1, 3)) lista.push_back({"w poz.1", false});
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const bool wspolne = fd && fd->Zestawienie() && fd->Zestawienie()->nSklada() == 2;
  if (wspolne && PustePole(1, 5) && PustePole(1, 6)) lista.push_back({"w poz.2", false});
}

void NaZmianePolaPit36(int nrStrony, int nrPola, int) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || nrPola <= 0 || DodatkoweSumatoryPit36(*fd)) return;
  const int poz = fd->ZnajdzNrPola(nrStrony, nrPola);
  if (poz != 208 && poz != 209) return;
  StronaPol* s = STRONY().F(nrStrony);
  CPole* p = s ? s->Pole(nrPola) : nullptr;
  if (!p) return;
  // The three lines of the contributions the data keep without the extra sheets.
  p->tresc = STRTRIM(fd->WSub(poz, 2) + fd->WSub(poz, 3) + fd->WSub(poz, 4), std::nullopt, 2);
}

}  // namespace qv
