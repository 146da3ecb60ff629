/*
 * Opens one copy of the attachment in the form window and supplies the callbacks that window works
 * with. UruchomPitDS picks the filer's counter for the chosen return, adds a copy if needed, and
 * describes the opening with actions that call UruchomPitDS again for the neighbouring or a new
 * copy. Filers and copies count from 0 here, while the set counts filers from 1.
 */
#include "forms/attachments/pitds/strony/UruchomPitDS.h"

#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/attachments/pitds/strony/StronyPitDS.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPitDS(int nKto, int nGlowny, int nNr) {
  OknoFormularza& okno = OKNO();
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1) || nNr < 0) return false;
  const int glowny = nGlowny == 0 ? 0 : 1;
  const std::string kod(KodGlownegoPitDS(glowny));
  // Gives a reference to the set's own counter, so each call reads the current count, also after a
  // copy has been added.
  auto licznik = [z, nKto, glowny]() -> int& {
    return glowny == 0 ? z->nPit36PitDS[nKto + 1] : z->nPit36LPitDS[nKto + 1];
  };
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitDS).doKtoregoSklada = glowny;
  okno.Pamiec(kKodPitDS).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  // Any copy past the last one opens one new copy, never several.
  if (nNr + 1 > licznik()) {
    // With two copies, a request for index 7 adds one, the count becomes 3 and index 2 is opened.
    z->DodajFormularz(nKto + 1, kKodPitDS, kod);
    nNr = licznik() - 1;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitDS));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.kodGlowny = kod;
  o.tytul = "PIT/DS";
  o.uzupelnij = [] { UZUPELNIJPITDS(); };
  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = licznik();
  o.ileKopii = ilosc;
  o.poprzedniaKopia = [nKto, glowny, nNr] { UruchomPitDS(nKto, glowny, nNr - 1); };
  o.nastepnaKopia = [nKto, glowny, nNr] { UruchomPitDS(nKto, glowny, nNr + 1); };
  // `ilosc` is one past the last index, which makes the launcher add a copy.
  o.nowaKopia = [nKto, glowny, ilosc] { UruchomPitDS(nKto, glowny, ilosc); };
  return okno.OtworzFormularz(o);
}

void UZUPELNIJPITDS() {
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) UaktualnijFormularz(*fd);
}

void SprawdzFormularzPitDS(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  // Only the name is filled in; the list of checks stays as the caller passed it.
  nazwaFormularza = "PIT/DS";
}

std::shared_ptr<Formularz> ZrobStronePitDS(int n, const UstawieniaStron& u) {
  switch (n) {
    case 1: return ZrobPitDS(u.szerokoscZakladek);
    case 2: return ZrobPitDS_2(u.szerokoscZakladek);
    case 3: return ZrobPitDS_3(u.szerokoscZakladek);
    default: return nullptr;
  }
}

}  // namespace qv
