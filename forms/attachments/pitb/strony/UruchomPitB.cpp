/*
 * Opens a copy of PIT/B in the form window and builds its pages on request. UruchomPitB closes the
 * open form, checks the set and the filer, adds a copy if the number lies past the last one, and
 * hands the window a description whose navigation actions call UruchomPitB again with another
 * number.
 */
#include "forms/attachments/pitb/strony/UruchomPitB.h"

#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/attachments/pitb/strony/StronyPitB.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

bool UruchomPitB(int nKto, int nGlowny, int nNr) {
  OknoFormularza& okno = OKNO();
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
  const int glowny = nGlowny == 0 ? 0 : 1;
  const std::string kod(KodGlownegoPitB(glowny));
  // Filers are 0 and 1 here but 1 and 2 in the set, hence nKto + 1. The counter is looked up anew
  // at each call, so the count read after DodajFormularz is the current one.
  auto licznik = [z, nKto, glowny]() -> int& {
    return glowny == 0 ? z->nPit36PitB[nKto + 1] : z->nPit36LPitB[nKto + 1];
  };
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitB).doKtoregoSklada = glowny;
  okno.Pamiec(kKodPitB).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  // Any copy past the last one opens one new copy, never several.
  if (nNr + 1 > licznik()) {
    z->DodajFormularz(nKto + 1, kKodPitB, kod);
    nNr = licznik() - 1;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitB));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.kodGlowny = kod;
  o.tytul = "PIT/B";
  o.uzupelnij = [] { UZUPELNIJPITB(); };
  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = licznik();
  o.ileKopii = ilosc;
  o.poprzedniaKopia = [nKto, glowny, nNr] { UruchomPitB(nKto, glowny, nNr - 1); };
  o.nastepnaKopia = [nKto, glowny, nNr] { UruchomPitB(nKto, glowny, nNr + 1); };
  // Copy numbers run from 0, so the count itself is the first free number: with 2 copies, 2 asks
  // for a third.
  o.nowaKopia = [nKto, glowny, ilosc] { UruchomPitB(nKto, glowny, ilosc); };
  return okno.OtworzFormularz(o);
}

void UZUPELNIJPITB() {
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) UaktualnijFormularz(*fd);
}

void SprawdzFormularzPitB(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/B";
}

// A number other than 2 gives page 1.
std::shared_ptr<Formularz> ZrobStronePitB(int n, const UstawieniaStron& u) {
  return n == 2 ? ZrobPitB_2(u.szerokoscZakladek) : ZrobPitB(u.szerokoscZakladek);
}

}  // namespace qv
