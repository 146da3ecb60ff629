#include "forms/attachments/pitip/strony/UruchomPitIP.h"

#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/attachments/pitip/strony/StronyPitIP.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

// The filer's main return when none is named: one that carries a PIT/IP already before a bare
// one, PIT-36 before PIT-36L at each step; 0 when the filer has neither.
int WybierzGlowny(const FormularzZestawienie& z, int kto) {
  if (z.lPit36PitIP[kto]) return 1;
  if (z.lPit36LPitIP[kto]) return 4;
  if (z.lPit36[kto]) return 1;
  if (z.lPit36L[kto]) return 4;
  return 0;
}

}  // namespace

bool UruchomPitIP(int nKto, int nGlowny) {
  OknoFormularza& okno = OKNO();
  if (STAN().JestFormularz()) okno.ZamknijOkno();
  auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
  const int kto = nKto + 1;
  const int glowny = nGlowny == 0 ? WybierzGlowny(*z, kto) : nGlowny;
  const std::string kod(KodGlownegoPitIP(glowny));
  // No main return to attach to: nothing is opened, and no copy is added for nothing.
  if (kod.empty()) return false;
  STAN().UstawKtoSklada(nKto);
  okno.Pamiec(kKodPitIP).doKtoregoSklada = glowny;
  const bool jest = glowny == 1 ? z->lPit36PitIP[kto] : z->lPit36LPitIP[kto];
  if (!jest) z->DodajFormularz(kto, kKodPitIP, kod);

  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPitIP));
  o.kto = nKto;
  o.nrKopii = 0;
  o.kodGlowny = kod;
  o.tytul = "PIT/IP (" + kod + ")";
  return okno.OtworzFormularz(o);
}

void UZUPELNIJPITIP() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  ZmianaPitIP(1, 1, true);
  ZmianaPitIP_2(2, 1, true);
}

void SprawdzFormularzPitIP(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>&) {
  nazwaFormularza = "PIT/IP";
}

std::shared_ptr<Formularz> ZrobStronePitIP(int n, const UstawieniaStron& u) {
  switch (n) {
    case 1: return ZrobPitIP(u.szerokoscZakladek);
    case 2: return ZrobPitIP_2(u.szerokoscZakladek);
    case 3: return ZrobPitIP_3(u.szerokoscZakladek);
    default: return nullptr;
  }
}

}  // namespace qv
