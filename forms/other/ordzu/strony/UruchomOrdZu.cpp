#include "forms/other/ordzu/strony/UruchomOrdZu.h"

#include <memory>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/other/ordzu/strony/StronaOrdZu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Diagnostyka.h"
#include "platform/draw/Kolor.h"

namespace qv {

namespace {

FormularzZestawienie* AktywneZestawienie() {
  return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
}

}  // namespace

bool UruchomOrdZU(int nKto, std::optional<int> nGdzie) {
  OknoFormularza& okno = OKNO();
  FormularzZestawienie* z = AktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) okno.ZamknijOkno();
    return false;
  }

  int gdzie = nGdzie.value_or(0);
  if (gdzie == 0) gdzie = okno.Pamiec(kKodOrdZu).doKtoregoSklada.value_or(0);
  okno.Pamiec(kKodOrdZu).doKtoregoSklada = gdzie;

  // Another number names no return: the filer's first ORD-ZU, whatever its return. Only an
  // ORD-ZU of the set is ever shown: no page is built for one that is not there.
  const GlowneZeznanieOrdZu* g = GlowneZeznanieOrdZuNr(gdzie);
  // The ORD-ZU is held by the filer of the return it justifies: the joint return's is the
  // taxpayer's. Decided after the last-opened return is taken, so that re-opening a joint
  // PIT-37's ORD-ZU from the spouse's side finds it too.
  if (g && z->ZeznanieWspolne(g->kod)) nKto = 0;
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodOrdZu));
  o.kto = nKto;
  if (g) o.kodGlowny = std::string(g->kod);
  o.tytul = "ORD-ZU";
  return okno.OtworzFormularz(o);
}

bool UruchomOrdZUZFD(const FormularzDane& oFD) {
  const FormularzZestawienie* z = AktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) return false;
  const GlowneZeznanieOrdZu* g = oFD.cZalacznikDo ? GlowneZeznanieOrdZuDla(*oFD.cZalacznikDo) : nullptr;
  return UruchomOrdZU(oFD.KtoSklada() - 1, g ? g->numer : 0);
}

void UZUPELNIJORDZU() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  ZmianaOrdZU(1, 1, true);
}

void SprawdzFormularzOrdZU(std::string&, std::vector<PozycjaSprawdzenia>&) {}

}  // namespace qv
