/*
 * Fills the one record through which the engine reaches PIT/M, from setting up and calculating its
 * data to its pages and e-declaration. The entries that open the form all end in UruchomPitM and
 * differ only in where the filer number comes from.
 */
#include "forms/attachments/pitm/ModulPitM.h"

#include <memory>

#include "forms/attachments/pitm/edeklaracja/EDeklaracjaPitM.h"
#include "forms/attachments/pitm/oblicz/ObliczPitM.h"
#include "forms/attachments/pitm/oblicz/PozycjePitM.h"
#include "forms/attachments/pitm/strony/UruchomPitM.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPitM() {
  ModulFormularza m(KodPitM());
  m.Inicjalizuj = InicjalizujFormularzDanePITM;
  m.Oblicz = ObliczFormularzDanePITM;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitM(a.empty() ? 0 : a[0]); };
  // KtoSklada counts filers from 1 and the launcher from 0, so filer 2 opens as 1.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPitM(fd.KtoSklada() - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPitM(kto); };
  m.Uzupelnij = UZUPELNIJPITM;
  m.Sprawdz = SprawdzFormularzPitM;
  UstawStrony(m, kStronPitM, ZrobStronePitM);
  m.eDeklaracje = {{"EDeklaracjaPitM", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitM>(fd); }}};
  m.oferta = OfertaModuluPitM();
  return m;
}

}  // namespace qv
