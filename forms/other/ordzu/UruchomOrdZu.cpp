#include "forms/other/ordzu/UruchomOrdZu.h"

#include <memory>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/other/ordzu/SkladanieOrdZu.h"
#include "forms/other/ordzu/StronaOrdZu.h"
#include "forms/other/ordzu/UslugiOrdZu.h"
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
  UslugiOrdZu& u = USLUGI_ORDZU();
  const std::shared_ptr<OknoOrdZu> okno = u.okno;
  if (STAN().JestFormularz() && okno) okno->ZakonczPoprzedni();
  FormularzZestawienie* z = AktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) return false;

  int gdzie = nGdzie.value_or(0);
  if (gdzie == 0) gdzie = u.doKtoregoSklada.value_or(0);
  // The joint return's ORD-ZU is the taxpayer's. Decided after the last-opened return is
  // taken, so that re-opening a joint PIT-37's ORD-ZU from the spouse's side finds it too.
  if (z->nSklada() == 2 && (gdzie == 2 || gdzie == 4)) nKto = 0;
  STAN().UstawKtoSklada(nKto);
  u.doKtoregoSklada = gdzie;

  // Another number names no return: the filer's first ORD-ZU, whatever its return.
  const GlowneZeznanieOrdZu* g = GlowneZeznanieOrdZuNr(gdzie);
  std::optional<std::string> cDo;
  if (g) cDo = std::string(g->kod);
  z->AktywizujFormularz(nKto + 1, std::string(kKodOrdZu), std::nullopt, cDo);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // Only an ORD-ZU of the set is ever shown: no page is built for one that is not there.
  if (!fd) return false;
  if (!okno) {
    DIAGNOSTYKA().trace("ORD-ZU: okno formularza nie jest jeszcze dostępne");
    STAN().UstawAktywnyFormularzDane(nullptr);
    return false;
  }
  if (!okno->Inicjalizuj()) return false;
  STAN().UstawTypFormularza(kTypOrdZu);

  okno->UtworzZakladki("ORD-ZU", 1);
  SrodowiskoFormularzy& s = SRODOWISKOFORMULARZY();
  s.FormSzary = s.FormKolor = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  if (STRONY().Filosc() != 1) STRONY().UstawFilosc(1);
  const bool lDwa = z->nSklada() != 1;
  STRONY().UstawStrone(1, ZrobOrdZU(lDwa, okno->SzerokoscZakladek()));
  okno->Utworzono();
  UZUPELNIJORDZU();
  s.SprawdzFormularz = SprawdzFormularzOrdZU;
  okno->Pokaz();
  return true;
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
