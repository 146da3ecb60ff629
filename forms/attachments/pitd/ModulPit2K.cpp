/*
 * Fills the module row of PIT-2K: its calculation, opening, checking, single page and
 * e-declaration.
 */
#include <memory>

#include "forms/attachments/pitd/ModulPitD.h"
#include "forms/attachments/pitd/edeklaracja/EDeklaracjaPitD.h"
#include "forms/attachments/pitd/oblicz/Pit2K.h"
#include "forms/attachments/pitd/strony/OknoPitD.h"
#include "forms/attachments/pitd/strony/StronyPitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulPit2K() {
  ModulFormularza m(KodPit2K());
  m.Inicjalizuj = InicjalizujFormularzDanePIT2K;
  m.Oblicz = ObliczFormularzDanePIT2K;
  // The three ways of opening differ in signature but end in the same call, which takes no
  // arguments, so a requested copy or person has no effect here.
  m.Uruchom = [](const std::vector<int>&) { return UruchomPit2K(); };
  m.UruchomDane = [](FormularzDane&) { return UruchomPit2K(); };
  m.UruchomAktualny = [](int, std::optional<int>, std::optional<int>) { return UruchomPit2K(); };
  m.Uzupelnij = UZUPELNIJPIT2K;
  m.Sprawdz = SprawdzFormularzPit2K;
  // The page builder receives false when nSklada is 1 and true otherwise.
  UstawStrony(m, 1, [](int, const UstawieniaStron& u) { return ZrobPit2K(u.nSklada != 1); });
  m.eDeklaracje = {{"EDeklaracjaPit2K", false, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit2K>(fd); }}};
  return m;
}

}  // namespace qv
