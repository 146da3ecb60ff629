/*
 * Fills the PIT-36 row of the module table with the functions that initialise, calculate, launch,
 * complete, check and export the form. The small lambdas adapt the table's general signatures to
 * PIT-36's own, mostly by converting the filer's number.
 */
#include "forms/pit36/ModulPit36.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/SumatoryPit36.h"
#include "forms/pit36/strony/UruchomPit36.h"
#include "forms/engine/strona/StronyModulu.h"
#include "forms/set/OfertyModulow.h"

namespace qv {

namespace {

// A missing argument reads as 0, so a launch with an empty list opens the taxpayer's form.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPit36() {
  ModulFormularza m(KodPit36());
  // After its attachments, the PIT/B totals and what reads them included.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT36;
  m.Oblicz = ObliczFormularzDanePIT36;
  m.ZmienionoDodatkoweSumatory = ZmienionoDodatkoweSumatoryPit36;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit36(Argument(a, 0)); };
  // The data number filers from 1 and the launcher from 0: nSklada 2 gives 1, and an unset one
  // counts as 1 and gives 0.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit36(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit36(kto); };
  m.Uzupelnij = UzupelnijPit36;
  m.Sprawdz = SprawdzFormularzPit36;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit36;
  UstawStrony(m, kStronPit36, [](int n, const UstawieniaStron& u) { return ZrobStronePit36(n, u.nSklada == 2, u.szerokoscZakladek); });
  // The description is a function-local static, so the stored pointer stays valid. It must be set
  // before m.eDeklaracje, which reads klasa through it.
  m.zeznanie = &OpisZeznaniaPit36();
  // The tax the PIT/O reliefs may reduce: 301, from which the return takes them (302, 303).
  m.dlaZalacznikow.podatekDoUlg = [](const FormularzDane& fd) { return fd.W(301); };
  m.oferta = OfertaPit36{&UwagiKredytuPit36WZestawie};
  m.eDeklaracje = {{m.zeznanie->klasa, true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit36>(fd); }}};
  return m;
}

}  // namespace qv
