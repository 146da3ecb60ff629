#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"

namespace qv {

void InicjalizujFormularzDanePitMIT(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitMIT);
  int pole = 1;
  for (int s = 1; s <= 3; ++s) oFD.DodajPole(1, 1, pole++);
  oFD.DodajPole(2, 1, pole++);
  // The status box has no field: the gateway's answer is shown in the e-declaration window.
  oFD.DodajPole(3, 1, 1, std::nullopt, kTylkoDane);
  for (int p = 4; p <= 8; ++p) oFD.DodajPole(p, 1, pole++);
  for (int blok = 1; blok <= kBlokowPitMIT; ++blok) {
    oFD.DodajPole(9, 1, pole++);
    oFD.DodajPole(10, 1, pole++);
  }
  for (int p = 11; p <= 22; ++p) oFD.DodajPole(p, 1, pole++);
}

int NumerGlownegoPitMIT(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitMIT(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
