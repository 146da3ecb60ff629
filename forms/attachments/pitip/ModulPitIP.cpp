/*
 * Builds the attachment's row of the module table by tying its calculation, launcher, pages, check
 * and e-declaration to the common callbacks. The three ways of opening a copy all end in
 * UruchomPitIP, after turning their own arguments into its filer, counted from 0, and main return.
 */
#include "forms/attachments/pitip/ModulPitIP.h"

#include <memory>

#include "forms/attachments/pitip/edeklaracja/EDeklaracjaPitIP.h"
#include "forms/attachments/pitip/oblicz/ObliczPitIP.h"
#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/attachments/pitip/strony/UruchomPitIP.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A short argument list is allowed: a missing value reads as 0.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitIP() {
  ModulFormularza m(KodPitIP());
  m.Inicjalizuj = InicjalizujFormularzDanePitIP;
  m.Oblicz = ObliczFormularzDanePitIP;
  // The forms tree's third value (the copy) changes nothing: a filer has one copy per return.
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitIP(Argument(a, 0), Argument(a, 1)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // The data counts filers from 1 and the launcher from 0; a copy with no filer stored opens as
    // the first filer's.
    return UruchomPitIP(fd.nSklada.value_or(1) - 1, NumerGlownegoPitIP(fd.cZalacznikDo.value_or("")) == 1 ? 1 : 4);
  };
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int>) {
    return UruchomPitIP(kto, doKtorego.value_or(0));
  };
  m.Uzupelnij = UZUPELNIJPITIP;
  m.Sprawdz = SprawdzFormularzPitIP;
  UstawStrony(m, kStronPitIP, ZrobStronePitIP);
  m.eDeklaracje = {{"EDeklaracjaPitIp", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitIp>(fd); }}};
  m.oferta = OfertaModuluPitIP();
  return m;
}

}  // namespace qv
