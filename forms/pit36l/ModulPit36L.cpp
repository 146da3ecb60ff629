/*
 * Fills the record through which the program starts, computes, checks and files PIT-36L. Named
 * functions are stored directly as callbacks, while the lambdas adapt arguments or read a single
 * value.
 */
#include "forms/pit36l/ModulPit36L.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36l/edeklaracja/EDeklaracjaPit36L.h"
#include "forms/pit36l/oblicz/ObliczPit36L.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L.h"
#include "forms/pit36l/strony/SumatoryPit36L.h"
#include "forms/pit36l/strony/UruchomPit36L.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPit36L() {
  ModulFormularza m(KodPit36L());
  // After its attachments, the PIT/B totals and what reads them included.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT36L;
  m.Oblicz = ObliczFormularzDanePIT36L;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit36L(a.empty() ? 0 : a[0]); };
  // nSklada counts persons from 1 and UruchomPit36L from 0: 2 becomes 1, and a missing value is
  // taken as 1 and becomes 0.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit36L(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit36L(kto); };
  m.Uzupelnij = UzupelnijPit36L;
  m.Sprawdz = SprawdzFormularzPit36L;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit36L;
  UstawStrony(m, kStronPit36L, [](int n, const UstawieniaStron& u) { return ZrobStronePit36L(n, u.szerokoscZakladek); });
  // The description is a static object, so the pointer stays valid. It must be set before
  // eDeklaracje, which reads the class name through it.
  m.zeznanie = &OpisZeznaniaPit36L();
  // The tax the PIT/O reliefs may reduce: 78, to which the return limits them (79).
  m.dlaZalacznikow.podatekDoUlg = [](const FormularzDane& fd) { return fd.W(78); };
  m.eDeklaracje = {{m.zeznanie->klasa, true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit36L>(fd); }}};
  return m;
}

}  // namespace qv
