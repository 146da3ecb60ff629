#include "forms/pit37/UruchomPit37.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/pit37/SumatoryPit37.h"
#include "forms/pit37/UslugiPit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/draw/Kolor.h"

namespace qv {

namespace {

constexpr int kTypySumatorowDochodow[] = {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26};

FormularzZestawienie* AktywneZestawienie() {
  return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
}

// Page 2 recomputed as after a change of its first field, and marked for redrawing.
void ZmianaStrony2(FormularzDane& fd) {
  if (ZmianaWFormularzu(fd, 2, 1, true))
    if (StronaPol* s = STRONY().F(2)) s->przerysuj = true;
}

bool PustePole(int strona, int pole) {
  const StronaPol* s = STRONY().F(strona);
  const CPole* p = s ? s->Pole(pole) : nullptr;
  return !p || Obetnij(p->trescwidoczna()).empty();
}

}  // namespace

bool UruchomPit37(int kto) {
  const std::shared_ptr<OknoPit37> okno = USLUGI_PIT37().okno;
  if (STAN().JestFormularz() && okno) okno->ZakonczPoprzedni();
  FormularzZestawienie* z = AktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) return false;
  // A joint return is the taxpayer's PIT-37.
  if (z->nSklada() == 2) kto = 0;
  STAN().UstawKtoSklada(kto);
  z->AktywizujFormularz(kto + 1, std::string(kKodPit37));
  if (!STAN().oAktywnyFormularzDane()) return false;
  if (!okno) {
    DIAGNOSTYKA().trace("PIT-37: strony formularza nie są jeszcze dostępne");
    STAN().UstawAktywnyFormularzDane(nullptr);
    return false;
  }
  if (!okno->Inicjalizuj()) return false;
  STAN().UstawTypFormularza(kTypPit37);
  okno->UtworzZakladki();
  SRODOWISKOFORMULARZY().FormKolor = Kolor::rgb(220, 199, 182);
  okno->ZbudujStrony(z->nSklada() == 2);
  UzupelnijPit37();
  SRODOWISKOFORMULARZY().SprawdzFormularz = SprawdzFormularzPit37;
  okno->Pokaz();
  return true;
}

void UzupelnijPit37() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  const FormularzZestawienie* z = AktywneZestawienie();
  if (z && z->lDodatkoweSumatory)
    for (int typ : kTypySumatorowDochodow) PodsumujWypelnioneLiniePit37(*fd, typ);
  ZmianaStrony2(*fd);
  if (const auto& okno = USLUGI_PIT37().okno) okno->UzupelnijStrony();
}

void SprawdzFormularzPit37(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-37";
  if (PustePole(1, 2) && PustePole(1, 3)) lista.push_back({"w poz.1", false});
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const bool wspolne = fd && fd->Zestawienie() && fd->Zestawienie()->nSklada() == 2;
  if (wspolne && PustePole(1, 5) && PustePole(1, 6)) lista.push_back({"w poz.2", false});
}

void ZmienionoDodatkoweSumatoryPit37(FormularzDane& fd, bool nowyStan) {
  // The lines follow on the form data the option changed for, not on the form shown: the set
  // tells every PIT-37, and a return left out would find stale lines the next time it opens.
  PodsumujSumatorPit37(fd, 1, nowyStan, true);
  for (int typ : kTypySumatorowDochodow) PodsumujSumatorPit37(fd, typ, nowyStan, true);
}

void NaZmianePolaPit37(int, int, int) {
  // Nothing to do: the fields that would take a line of their sheet when entered (126 and 127)
  // get it from the calculation, which puts a typed amount into line 1 itself.
}

}  // namespace qv
