#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

void InicjalizujFormularzDanePitMIT(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitMIT);
  LicznikPol s{oFD, 1};
  s.Dodaj(1, 3).Dodaj(2);
  // The status box has no field: the gateway's answer is shown in the e-declaration window.
  oFD.DodajPole(3, 1, 1, std::nullopt, kTylkoDane);
  s.Zakres(4, 8);
  for (int blok = 1; blok <= kBlokowPitMIT; ++blok) s.Zakres(9, 10);
  s.Zakres(11, 22);
}

int NumerGlownegoPitMIT(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitMIT(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
