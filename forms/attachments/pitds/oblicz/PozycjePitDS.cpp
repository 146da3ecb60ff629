#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

void InicjalizujFormularzDanePitDS(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitDS);
  LicznikPol s{oFD, 1};
  s.Zakres(1, 6);
  // Each pass appends one sub-field to every position of the row: row j is sub-field j.
  for (int w = 1; w <= kWierszyPitDS; ++w) s.Zakres(7, 13);
  s.Strona(2);
  for (int w = 1; w <= kWierszyPitDS; ++w) s.Zakres(14, 24);
  s.Zakres(25, 28);
}

int NumerGlownegoPitDS(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitDS(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
