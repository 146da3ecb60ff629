/*
 * Opens a filer's PIT/Z in the form window and locks the fields that are not to be typed.
 * UruchomPitZ describes the form to the window and passes UzupelnijPitZ along as the filling step,
 * which works on whichever form is active when it runs.
 */
#include "forms/attachments/pitz/strony/UruchomPitZ.h"

#include "forms/attachments/pitz/oblicz/ObliczPitZ.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/attachments/pitz/strony/StronyPitZ.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/PomocStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

// Both ends of the range are included. A page that is not there, or a field number without a
// field, is passed over.
void Zablokuj(int strona, int od, int doPola) {
  Formularz* f = strony::Strona(strona);
  if (!f) return;
  for (int n = od; n <= doPola; ++n)
    if (CPole* p = f->Pole(n)) p->editable = false;
}

}  // namespace

bool UruchomPitZ(int nKto, int nDokad) {
  OknoFormularza& okno = OKNO();
  // Comes before the checks, so a call that returns false has still closed the form that was open.
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
  // Any value but 0 counts as PIT-36L.
  const int glowny = nDokad == 0 ? 0 : 1;
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitZ).doKtoregoSklada = glowny;
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitZ));
  o.kto = nKto;
  o.kodGlowny = std::string(KodGlownegoPitZ(glowny));
  o.tytul = "PIT/Z";
  o.uzupelnij = [] { UzupelnijPitZ(); };
  o.sprawdz = SprawdzFormularzPitZ;
  return okno.OtworzFormularz(o);
}

void UzupelnijPitZ() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  auto* z = fd ? dynamic_cast<FormularzZestawienie*>(fd->Zestawienie()) : nullptr;
  if (!z) return;
  const int kto = fd->KtoSklada();
  const std::string kod = fd->cZalacznikDo.value_or("");
  // The totals must be ready before UaktualnijFormularz writes the data into the pages.
  if (!z->lTrybEksperta()) OBLICZSUMYPITZ(*z, kto, kod, 0, true);
  UaktualnijFormularz(*fd);
  // Part B in force locks all of page 2; otherwise page 1 is locked from field 6, which leaves the
  // identification fields 1 to 5 as they are.
  const bool czescB = CzescBPitZ(*z, kto, kod);
  if (czescB)
    Zablokuj(2, 1, kPolPitZ2);
  else
    Zablokuj(1, 6, kPolPitZ1);
  // The revenue and costs PIT/B copies supply are theirs, never typed over.
  if (MaPitBPitZ(*z, kto, kod)) {
    if (czescB)
      Zablokuj(1, 6, 7);
    else
      Zablokuj(2, 1, 2);
  }
}

void SprawdzFormularzPitZ(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/Z";
}

std::shared_ptr<Formularz> ZrobStronePitZ(int n, const UstawieniaStron& u) {
  return n == 2 ? ZrobPitZ_2(u.szerokoscZakladek) : ZrobPitZ(u.szerokoscZakladek);
}

}  // namespace qv
