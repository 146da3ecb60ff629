#include "forms/attachments/pitb/oblicz/PozycjePitB.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

void InicjalizujFormularzDanePITB(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitB);
  LicznikPol s{oFD, 1};
  // The two partnership blocks: sub-field 1 then sub-field 2 of positions 11 to 21.
  s.Zakres(1, 10).Zakres(11, 21).Zakres(11, 21).Zakres(22, 25);
  s.Strona(2).Zakres(26, 39);
}

int NumerGlownegoPitB(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitB(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
