/*
 * Opens one copy of PIT-28/B for a filer, adding a copy to the set when the index asked for lies
 * past the last. The window's copy navigator calls the same launcher again with a neighbouring
 * index, so moving between copies and creating one share a single path. Completion then refreshes
 * the pages from the active data.
 */
#include "forms/pit28/strony/UruchomPit28B.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28B.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPit28B(int kto, int ktory) {
  OknoFormularza& okno = OKNO();
  // An open form is closed before the checks, so it is gone even when the launch then returns
  // false.
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (kto != 0 && kto != 1)) return false;
  STAN().UstawKtoSklada(kto);
  // The remembered copy stays 0 until o.uzupelnij stores the real index.
  okno.Pamiec(kKodPit28B).ktorySklada[static_cast<std::size_t>(kto)] = 0;
  if (ktory < 0) ktory = 0;
  // Any copy past the last one opens one new copy, never several.
  if (ktory + 1 > z->nPit28Pit28B[kto + 1]) {
    // With 2 copies and ktory 5, 6 > 2 adds one copy, the count becomes 3 and ktory 2. Filers
    // count from 0 here but from 1 in the set, hence kto + 1.
    z->DodajFormularz(kto + 1, kKodPit28B);
    ktory = z->nPit28Pit28B[kto + 1] - 1;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit28B));
  o.kto = kto;
  o.nrKopii = ktory;
  o.tytul = "PIT-28/B";
  o.uzupelnij = [kto, ktory] {
    OKNO().Pamiec(kKodPit28B).ktorySklada[static_cast<std::size_t>(kto)] = ktory;
    UzupelnijPit28B();
  };
  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = z->nPit28Pit28B[kto + 1];
  o.ileKopii = ilosc;
  // From copy 0 this passes -1, which the launcher raises to 0, so the first copy reopens.
  o.poprzedniaKopia = [kto, ktory] { UruchomPit28B(kto, ktory - 1); };
  o.nastepnaKopia = [kto, ktory] { UruchomPit28B(kto, ktory + 1); };
  o.nowaKopia = [kto, ilosc] { UruchomPit28B(kto, ilosc); };
  return okno.OtworzFormularz(o);
}

void UzupelnijPit28B() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  UAKTUALNIJWIDOCZNOSCZERDLASPOLKIIWSPOLINKA();
}

// PIT-28/B has no position whose emptiness the printing asks about.
void SprawdzFormularzPit28B(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT-28/B";
}

std::shared_ptr<Formularz> ZrobStronePit28B(int n, const UstawieniaStron& u) {
  return n == 2 ? ZrobPit28B_2(u.szerokoscZakladek) : ZrobPit28B(u.szerokoscZakladek);
}

}  // namespace qv
