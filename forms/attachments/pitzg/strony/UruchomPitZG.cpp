/*
 * Opens one PIT/ZG copy of a filer in the form window and adds a copy to the active set when the
 * number asked for lies past the last one. The opening description carries callbacks that complete
 * the pages and move between copies. Each move comes back through UruchomPitZG with another
 * number, so it repeats the checks and closes the open form first.
 */
#include "forms/attachments/pitzg/strony/UruchomPitZG.h"

#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/attachments/pitzg/strony/StronyPitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPitZG(int nKto, int nNr) {
  OknoFormularza& okno = OKNO();
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany()) return false;
  if (nKto != 0 && nKto != 1) return false;
  // The set counts filers from 1, the window's memory from 0.
  const int kto = nKto + 1;

  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitZG).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  // Stepping back from the first copy asks for -1 and so stays on copy 0.
  if (nNr < 0) nNr = 0;
  // An index at or past the last copy opens one new copy, never several.
  if (nNr + 1 > z->nPitZG[kto]) {
    z->DodajFormularz(kto, kKodPitZG);
    // The count is read again after the adding: with 2 copies and nNr 5, one copy is added and nNr
    // becomes 3 - 1 = 2.
    nNr = z->nPitZG[kto] - 1;
  }

  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitZG));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.tytul = "PIT/ZG";
  o.uzupelnij = [nKto, nNr] {
    // Stores the settled number, because the earlier store took the number as asked, before it was
    // raised to 0 or moved to the new copy.
    OKNO().Pamiec(kKodPitZG).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
    UzupelnijPitZG();
  };
  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = static_cast<int>(KopiePitZG(*z, kto).size());
  const int nr = nNr;
  o.ileKopii = ilosc;
  o.poprzedniaKopia = [nKto, nr] { UruchomPitZG(nKto, nr - 1); };
  o.nastepnaKopia = [nKto, nr] { UruchomPitZG(nKto, nr + 1); };
  o.nowaKopia = [nKto, ilosc] { UruchomPitZG(nKto, ilosc); };
  return okno.OtworzFormularz(o);
}

void UzupelnijPitZG() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  ZmianaPitZG(1, 1, true);
  if (auto* s1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*s1);
}

void SprawdzFormularzPitZG(std::string&, std::vector<PozycjaSprawdzenia>&) {}

}  // namespace qv
