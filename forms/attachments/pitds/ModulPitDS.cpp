/*
 * Builds the one value through which the rest of the program reaches PIT/DS: setup, recalculation,
 * the window, checks, pages, e-declaration and the offer of totals. The entries that open the
 * window all end in UruchomPitDS, which takes person and copy counted from zero.
 */
#include "forms/attachments/pitds/ModulPitDS.h"

#include <memory>

#include "forms/attachments/pitds/edeklaracja/EDeklaracjaPitDS.h"
#include "forms/attachments/pitds/oblicz/ObliczPitDS.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/attachments/pitds/strony/UruchomPitDS.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A short argument list is accepted: a missing entry counts as 0, so {1} opens as (1, 0, 0).
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitDS() {
  ModulFormularza m(KodPitDS());
  m.Inicjalizuj = InicjalizujFormularzDanePitDS;
  m.Oblicz = ObliczFormularzDanePitDS;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitDS(Argument(a, 0), Argument(a, 1), Argument(a, 2)); };
  // The form stores person and copy from 1, so nSklada 2 with nZalacznikNr 3 is passed as 1 and 2.
  m.UruchomDane = [](FormularzDane& fd) {
    return UruchomPitDS(fd.nSklada.value_or(1) - 1, NumerGlownegoPitDS(fd.cZalacznikDo.value_or("")),
                        fd.nZalacznikNr.value_or(1) - 1);
  };
  // The window keeps the main return and the copy shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int> ktory) {
    return UruchomPitDS(kto, doKtorego.value_or(0), ktory.value_or(0));
  };
  m.Uzupelnij = UZUPELNIJPITDS;
  m.Sprawdz = SprawdzFormularzPitDS;
  UstawStrony(m, kStronPitDS, ZrobStronePitDS);
  m.eDeklaracje = {{"EDeklaracjaPitDS", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitDS>(fd); }}};
  m.oferta = OfertaModuluPitDS();
  return m;
}

}  // namespace qv
