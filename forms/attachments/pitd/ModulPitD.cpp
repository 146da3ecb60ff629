/*
 * Fills the module row of PIT/D with its calculation, opening, checking, two pages and
 * e-declaration, plus the summing functions and the deduction offer, which the PIT-2K row does not
 * set.
 */
#include "forms/attachments/pitd/ModulPitD.h"

#include <memory>

#include "forms/attachments/pitd/edeklaracja/EDeklaracjaPitD.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/strony/OknoPitD.h"
#include "forms/attachments/pitd/strony/StronyPitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPitD() {
  ModulFormularza m(KodPitD());
  m.Inicjalizuj = InicjalizujFormularzDanePITD;
  m.Oblicz = ObliczFormularzDanePITD;
  // All three openers drop their arguments, because UruchomPitD takes none.
  m.Uruchom = [](const std::vector<int>&) { return UruchomPitD(); };
  m.UruchomDane = [](FormularzDane&) { return UruchomPitD(); };
  m.UruchomAktualny = [](int, std::optional<int>, std::optional<int>) { return UruchomPitD(); };
  m.Uzupelnij = UZUPELNIJPITD;
  m.Sprawdz = SprawdzFormularzPitD;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPitD;
  // Page 1 has its own builder and any other number gets page 2; both receive false when nSklada
  // is 1.
  UstawStrony(m, 2, [](int n, const UstawieniaStron& u) { return n == 1 ? ZrobPitD(u.nSklada != 1) : ZrobPitD_2(u.nSklada != 1); });
  m.eDeklaracje = {{"EDeklaracjaPitD", false, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitD>(fd); }}};
  m.oferta = OfertaModuluPitD();
  return m;
}

}  // namespace qv
