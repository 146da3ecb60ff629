/*
 * Settles which filer, main return and copy are meant, then hands the form window a description
 * with callbacks for filling the pages and moving between copies. Moving to another copy is a
 * complete new launch: the navigator's actions call UruchomPitO again, which closes the open form
 * before it looks at the set. The set's per-filer counters tell how many copies exist, and the
 * window's PIT/O memory holds the choice between launches.
 */
#include "forms/attachments/pito/strony/UruchomPitO.h"

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/strony/StronaPitO1.h"
#include "forms/attachments/pito/strony/StronaPitO2.h"
#include "forms/attachments/pito/strony/StronyPitO3do5.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"

namespace qv {

namespace {

// `kto` is 1 or 2 here, not the launcher's 0 or 1. A return number outside 1 to 3 falls to the
// PIT-36L counter.
int Licznik(const FormularzZestawienie& z, int glowny, int kto) {
  switch (glowny) {
    case 1: return z.nPit36PitO[kto];
    case 2: return z.nPit37PitO[kto];
    case 3: return z.nPit28PitO[kto];
    default: return z.nPit36LPitO[kto];
  }
}

bool Sklada(const FormularzZestawienie& z, int glowny, int kto) {
  switch (glowny) {
    case 1: return z.lPit36[kto];
    case 2: return z.lPit37[kto];
    case 3: return z.lPit28[kto];
    default: return z.lPit36L[kto];
  }
}

}  // namespace

bool UruchomPitO(int nKto, int nGlowny, int nNr, bool lNowy) {
  OknoFormularza& okno = OKNO();
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany()) return false;
  if (nKto != 0 && nKto != 1) return false;
  const int kto = nKto + 1;

  STAN().UstawKtoSklada(nKto);
  // Existing copies win over the returns filed.
  if (nGlowny == 0)
    for (int g = 1; g <= 4 && nGlowny == 0; ++g)
      if (Licznik(*z, g, kto) > 0) nGlowny = g;
  // Reached with 0 only when the filer has no copy under any return; the first return filed, in
  // the order PIT-36, PIT-37, PIT-28, PIT-36L, is then taken.
  if (nGlowny == 0)
    for (int g = 1; g <= 4 && nGlowny == 0; ++g)
      if (Sklada(*z, g, kto)) nGlowny = g;

  okno.Pamiec(kKodPitO).doKtoregoSklada = nGlowny;
  okno.Pamiec(kKodPitO).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
  if (nNr < 0) nNr = 0;

  const std::string kod(KodGlownegoPitO(nGlowny));
  // With two copies (indexes 0 and 1), the new-copy action passes 3: one copy is added, not two,
  // and the count read again, now 3, gives index 2. Without `lNowy`, index 2 falls back to 1, the
  // last copy.
  if (!kod.empty() && nNr + 1 > Licznik(*z, nGlowny, kto)) {
    if (lNowy) z->DodajFormularz(kto, kKodPitO, kod);
    nNr = Licznik(*z, nGlowny, kto) - 1;
  }

  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitO));
  o.kto = nKto;
  o.nrKopii = nNr;
  o.kodGlowny = kod;
  o.tytul = "PIT/O (" + kod + ")";
  o.uzupelnij = [nKto, nNr] {
    // Overwrites the number stored before the clamping and adding above with the one finally
    // settled.
    OKNO().Pamiec(kKodPitO).ktorySklada[static_cast<std::size_t>(nKto)] = nNr;
    UZUPELNIJPITO();
  };
  // Each action keeps the numbers of the moment the navigator was built.
  const int ilosc = Licznik(*z, nGlowny, kto);
  const int glowny = nGlowny, nr = nNr;
  o.ileKopii = ilosc;
  // From copy 0 this passes -1, which the launcher raises to 0, so the first copy stays on screen.
  o.poprzedniaKopia = [nKto, glowny, nr] { UruchomPitO(nKto, glowny, nr - 1, false); };
  o.nastepnaKopia = [nKto, glowny, nr] { UruchomPitO(nKto, glowny, nr + 1, false); };
  o.nowaKopia = [nKto, glowny, ilosc] { UruchomPitO(nKto, glowny, ilosc + 1); };
  return okno.OtworzFormularz(o);
}

void UZUPELNIJPITO() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  if (auto* s1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_2(*s1);
  ZmianaPitO(1, 1, true);
  ZmianaPitO_2(2, 1, true);
  ZmianaPitO_3(3, 1, true);
  ZmianaPitO_4(4, 1, true);
  ZmianaPitO_5(5, 1, true);
}

void SprawdzFormularzPitO(std::string&, std::vector<PozycjaSprawdzenia>&) {}

}  // namespace qv
