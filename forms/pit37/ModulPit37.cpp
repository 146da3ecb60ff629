/*
 * Builds PIT-37's module row by storing the calculation, page, sheet and e-declaration functions
 * in it; the three launching lambdas all end in UruchomPit37 and differ only in where the filer
 * comes from.
 */
#include "forms/pit37/ModulPit37.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit37/edeklaracja/EDeklaracjaPit37.h"
#include "forms/pit37/oblicz/ObliczPit37.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/oblicz/SumyPit37.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/SumatoryPit37.h"
#include "forms/pit37/strony/UruchomPit37.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A missing argument reads as 0, the taxpayer.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPit37() {
  ModulFormularza m(KodPit37());
  // After its PIT/O and PIT/D, which it reads.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT37;
  m.Oblicz = ObliczFormularzDanePIT37;
  m.ZmienionoDodatkoweSumatory = ZmienionoDodatkoweSumatoryPit37;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit37(Argument(a, 0)); };
  // The data count filers from 1 and UruchomPit37 from 0, so 2 opens filer 1, and an absent value
  // gives 1 - 1 = 0, the taxpayer.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit37(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit37(kto); };
  m.Uzupelnij = UzupelnijPit37;
  m.Sprawdz = SprawdzFormularzPit37;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit37;
  UstawStrony(m, kStronPit37, [](int n, const UstawieniaStron& u) { return ZrobStronePit37(n, u.nSklada == 2, u.szerokoscZakladek); });
  m.zeznanie = &OpisZeznaniaPit37();
  m.dlaZalacznikow.podatekDoUlg = PodatekDoUlgPit37;
  // Reads through m.zeznanie, so it has to stay below the assignment of OpisZeznaniaPit37().
  m.eDeklaracje = {{m.zeznanie->klasa, true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit37>(fd); }}};
  return m;
}

}  // namespace qv
