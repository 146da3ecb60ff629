#include "forms/other/dsf1/ModulDsf1.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/other/dsf1/edeklaracja/EDeklaracjaDsf1.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/other/dsf1/strony/StronyDsf1.h"
#include "forms/other/dsf1/strony/UruchomDsf1.h"
#include "forms/engine/strona/StronyModulu.h"
#include "forms/sections/dane/DaninaSolidarnosciowa.h"
#include "forms/set/OfertyModulow.h"

namespace qv {

ModulFormularza ModulDsf1() {
  ModulFormularza m(KodDsf1());
  // A return of its own: in the returns' turn.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDaneDsf1;
  m.Oblicz = ObliczFormularzDaneDsf1;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomDsf1(a.empty() ? 0 : a[0]); };
  m.UruchomDane = [](FormularzDane& fd) { return UruchomDsf1(fd.KtoSklada() - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomDsf1(kto); };
  m.Uzupelnij = UzupelnijDsf1;
  m.Sprawdz = SprawdzFormularzDsf1;
  UstawStrony(m, kStronDsf1, [](int n, const UstawieniaStron& u) { return ZrobStroneDsf1(n, u.szerokoscZakladek); });
  m.zeznanie = &OpisZeznaniaDsf1();
  m.eDeklaracje = {{m.zeznanie->klasa, true, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaDsf1>(fd); }}};
  // The set names a person whose levy is due but who has no DSF-1 in it.
  OfertaDsf1 o;
  o.UwagiOBrakuDsf1 = UwagiOBrakuDsf1;
  m.oferta = o;
  return m;
}

}  // namespace qv
