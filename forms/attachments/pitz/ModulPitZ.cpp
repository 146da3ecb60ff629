/*
 * Fills PIT/Z's row of the module table, binding the calculation, the launcher, the two pages and
 * the e-declaration to the hooks through which the rest of the program reaches them. The launch
 * hooks all end in UruchomPitZ and differ only in how they obtain the filer and the main return.
 */
#include "forms/attachments/pitz/ModulPitZ.h"

#include <memory>

#include "forms/attachments/pitz/edeklaracja/EDeklaracjaPitZ.h"
#include "forms/attachments/pitz/oblicz/ObliczPitZ.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/attachments/pitz/strony/UruchomPitZ.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitZ() {
  ModulFormularza m(KodPitZ());
  // After PIT/B copy 1, whose totals it reads.
  m.kolej = 2;
  m.Inicjalizuj = InicjalizujFormularzDanePITZ;
  m.Oblicz = ObliczFormularzDanePITZ;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitZ(Argument(a, 0), Argument(a, 1)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // The data number filers from 1, the launcher from 0; a missing number means the first filer,
    // a missing main return PIT-36L.
    return UruchomPitZ(fd.nSklada.value_or(1) - 1, NumerGlownegoPitZ(fd.cZalacznikDo.value_or("")));
  };
  // The window keeps the main return of the PIT/Z shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int>) {
    return UruchomPitZ(kto, doKtorego.value_or(0));
  };
  m.Uzupelnij = UzupelnijPitZ;
  m.Sprawdz = SprawdzFormularzPitZ;
  UstawStrony(m, kStronPitZ, ZrobStronePitZ);
  m.eDeklaracje = {{"EDeklaracjaPitZ", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitZ>(fd); }}};
  OfertaPitZ o = OfertaModuluPitZ();
  // The offer arrives holding only the totals; the e-declaration entry is added here.
  o.DodajDoEDeklaracji = DodajPitZDoEDeklaracji;
  m.oferta = o;
  return m;
}

}  // namespace qv
