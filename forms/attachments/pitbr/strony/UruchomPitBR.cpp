/*
 * Opens a chosen PIT/BR copy for a filer and a main return. The launcher closes the open form,
 * checks the set, adds a copy if needed and passes a filled description to the window; the
 * navigator callbacks in it call the launcher again with another index.
 */
#include "forms/attachments/pitbr/strony/UruchomPitBR.h"

#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/attachments/pitbr/strony/StronyPitBR.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPitBR(int nKto, int nDokad, int nNr) {
  OknoFormularza& okno = OKNO();
  // This comes before the checks, so a call that returns false may still have closed the form on
  // screen.
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
  const int dokad = nDokad == 0 ? 0 : 1;
  const std::string kod = dokad == 0 ? "PIT36" : "PIT36L";
  // Returns a reference, so each call reads the current count, also after DodajFormularz. The
  // arrays are indexed by person from 1, hence nKto + 1.
  auto licznik = [z, nKto, dokad]() -> int& {
    return dokad == 0 ? z->nPit36PitBR[nKto + 1] : z->nPit36LPitBR[nKto + 1];
  };
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitBR).doKtoregoSklada = dokad;
  okno.Pamiec(kKodPitBR).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  // Any copy past the last one opens one new copy, never several.
  if (nNr + 1 > licznik()) {
    z->DodajFormularz(nKto + 1, kKodPitBR, kod);
    nNr = licznik() - 1;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitBR));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.kodGlowny = kod;
  o.tytul = "PIT/BR";
  o.uzupelnij = [] { UZUPELNIJPITBR(); };
  const int ilosc = licznik();
  o.ileKopii = ilosc;
  o.poprzedniaKopia = [nKto, dokad, nNr] { UruchomPitBR(nKto, dokad, nNr - 1); };
  o.nastepnaKopia = [nKto, dokad, nNr] { UruchomPitBR(nKto, dokad, nNr + 1); };
  // Passing the count as an index asks for one past the last: with 3 copies, 3 + 1 > 3 takes the
  // adding branch.
  o.nowaKopia = [nKto, dokad, ilosc] { UruchomPitBR(nKto, dokad, ilosc); };
  return okno.OtworzFormularz(o);
}

void UZUPELNIJPITBR() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  ZmianaPitBR(1, 1, true);
  ZmianaPitBR_2(2, 1, true);
}

void SprawdzFormularzPitBR(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/BR";
}

std::shared_ptr<Formularz> ZrobStronePitBR(int n, const UstawieniaStron& u) {
  switch (n) {
    case 2: return ZrobPitBR_2(u.szerokoscZakladek);
    case 3: return ZrobPitBR_3(u.szerokoscZakladek);
    case 4: return ZrobPitBR_4(u.szerokoscZakladek);
    // Page 1 also answers any number outside 2 to 4.
    default: return ZrobPitBR(u.szerokoscZakladek);
  }
}

}  // namespace qv
