/*
 * Fills PIT-38's row of the module table, through which the engine reaches the form's data setup,
 * calculation, pages, sheets, printing check and e-declaration.
 */
#include "forms/pit38/ModulPit38.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/pit38/edeklaracja/EDeklaracjaPit38.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
#include "forms/pit38/strony/SumatorPit38.h"
#include "forms/pit38/strony/UruchomPit38.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPit38() {
  ModulFormularza m(KodPit38());
  // After its PIT/ZG copies, which it reads.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT38;
  m.Oblicz = ObliczFormularzDanePIT38;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit38(a.empty() ? 0 : a[0]); };
  // nSklada counts filers from 1 and the launcher from 0: 2 becomes 1, and an unset value becomes
  // 0.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit38(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit38(kto); };
  m.Uzupelnij = UzupelnijPit38;
  m.Sprawdz = SprawdzFormularzPit38;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit38;
  UstawStrony(m, kStronPit38, [](int n, const UstawieniaStron& u) { return ZrobStronePit38(n, u.szerokoscZakladek); });
  m.zeznanie = &OpisZeznaniaPit38();
  // Takes the class name from m.zeznanie, so that pointer must be set first.
  m.eDeklaracje = {{m.zeznanie->klasa, true, "", [](FormularzDane& fd) { return StworzEDeklaracjePit38(fd); }}};
  return m;
}

}  // namespace qv
