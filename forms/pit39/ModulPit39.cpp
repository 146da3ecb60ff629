/*
 * Assembles PIT-39's module row from functions that are only stored here and run when called
 * through the row. The three launch entries all end in UruchomPit39, which takes the filer counted
 * from 0.
 */
#include "forms/pit39/ModulPit39.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/pit39/edeklaracja/EDeklaracjaPit39.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/StronyPit39.h"
#include "forms/pit39/strony/SumatoryPit39.h"
#include "forms/pit39/strony/UruchomPit39.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPit39() {
  ModulFormularza m(KodPit39());
  // After its PIT/ZG copies, which it reads.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT39;
  m.Oblicz = ObliczFormularzDanePIT39;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit39(a.empty() ? 0 : a[0]); };
  // nSklada counts filers from 1: a 2 becomes 1, and an unset value becomes 0.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit39(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit39(kto); };
  m.Uzupelnij = UzupelnijPit39;
  m.Sprawdz = SprawdzFormularzPit39;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit39;
  UstawStrony(m, kStronPit39, [](int n, const UstawieniaStron& u) { return ZrobStronePit39(n, u.szerokoscZakladek); });
  m.zeznanie = &OpisZeznaniaPit39();
  // Needs m.zeznanie set first, as the class name is read through it.
  m.eDeklaracje = {{m.zeznanie->klasa, true, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit39>(fd); }}};
  return m;
}

}  // namespace qv
