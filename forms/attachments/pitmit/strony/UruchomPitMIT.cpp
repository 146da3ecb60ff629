/*
 * Opens a PIT/MIT copy on the form window and refreshes the one that is open. UruchomPitMIT closes
 * the form on screen, settles filer, main return and copy, and gives the window a description
 * whose navigator actions call it again with another index. UzupelnijPitMIT recomputes the active
 * data, then works on the page and the change path.
 */
#include "forms/attachments/pitmit/strony/UruchomPitMIT.h"

#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/attachments/pitmit/strony/StronyPitMIT.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPitMIT(int nKto, int nGlowny, int nNr) {
  OknoFormularza& okno = OKNO();
  // Closing comes before the checks, so a call that returns false has still closed the earlier
  // form.
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
  const int glowny = nGlowny == 0 ? 0 : 1;
  const std::string kod(KodGlownegoPitMIT(glowny));
  // Gives the set's own counter by reference, so each call sees a copy added in between. The
  // counters are indexed by filer 1 or 2, hence nKto + 1.
  auto licznik = [z, nKto, glowny]() -> int& {
    return glowny == 0 ? z->nPit36PitMIT[nKto + 1] : z->nPit36LPitMIT[nKto + 1];
  };
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitMIT).doKtoregoSklada = glowny;
  okno.Pamiec(kKodPitMIT).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  // Any copy past the last one opens one new copy, never several.
  if (nNr + 1 > licznik()) {
    // With 2 copies present, a request for index 5 adds one and opens index 2.
    z->DodajFormularz(nKto + 1, kKodPitMIT, kod);
    nNr = licznik() - 1;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitMIT));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.kodGlowny = kod;
  o.tytul = "PIT/MIT";
  // Read after a possible addition. The action for a new copy passes this count as the index,
  // which is one past the last copy and so triggers the addition above.
  const int ilosc = licznik();
  o.ileKopii = ilosc;
  o.poprzedniaKopia = [nKto, glowny, nNr] { UruchomPitMIT(nKto, glowny, nNr - 1); };
  o.nastepnaKopia = [nKto, glowny, nNr] { UruchomPitMIT(nKto, glowny, nNr + 1); };
  o.nowaKopia = [nKto, glowny, ilosc] { UruchomPitMIT(nKto, glowny, ilosc); };
  return okno.OtworzFormularz(o);
}

void UzupelnijPitMIT() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_1(*f1);
  ZmianaPitMIT(1, 1, true);
}

void SprawdzFormularzPitMIT(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/MIT";
}

std::shared_ptr<Formularz> ZrobStronePitMIT(int n, const UstawieniaStron& u) {
  return n == 1 ? ZrobPitMIT(u.szerokoscZakladek) : nullptr;
}

}  // namespace qv
