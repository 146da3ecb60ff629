/*
 * Fills the module-table entry through which the engine reaches PIT/MIT: data setup, calculation,
 * launching, refilling, the check, the page and the e-declaration are stored as callbacks in one
 * ModulFormularza. The launch callbacks all end in UruchomPitMIT and differ only in where they
 * take the filer, the main return and the copy from.
 */
#include "forms/attachments/pitmit/ModulPitMIT.h"

#include <memory>

#include "forms/attachments/pitmit/edeklaracja/EDeklaracjaPitMIT.h"
#include "forms/attachments/pitmit/oblicz/ObliczPitMIT.h"
#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/attachments/pitmit/strony/UruchomPitMIT.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A missing argument counts as 0, so an empty list opens filer 0, PIT-36, copy 0.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitMIT() {
  ModulFormularza m(KodPitMIT());
  m.Inicjalizuj = InicjalizujFormularzDanePitMIT;
  m.Oblicz = ObliczFormularzDanePitMIT;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitMIT(Argument(a, 0), Argument(a, 1), Argument(a, 2)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // The data number filers and copies from 1, the launcher from 0: nSklada 2 with nZalacznikNr 3
    // opens filer 1, index 2.
    return UruchomPitMIT(fd.nSklada.value_or(1) - 1, NumerGlownegoPitMIT(fd.cZalacznikDo.value_or("")),
                         fd.nZalacznikNr.value_or(1) - 1);
  };
  // The window keeps the main return and the copy shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int> ktory) {
    return UruchomPitMIT(kto, doKtorego.value_or(0), ktory.value_or(0));
  };
  m.Uzupelnij = UzupelnijPitMIT;
  m.Sprawdz = SprawdzFormularzPitMIT;
  UstawStrony(m, kStronPitMIT, ZrobStronePitMIT);
  m.eDeklaracje = {{"EDeklaracjaPitMIT", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitMIT>(fd); }}};
  return m;
}

}  // namespace qv
