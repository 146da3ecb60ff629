#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

void InicjalizujFormularzDanePitDS(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitDS);
  int pole = 1;
  for (int p = 1; p <= 6; ++p) oFD.DodajPole(p, 1, pole++);
  // Each pass appends one sub-field to every position of the row: row j is sub-field j.
  for (int w = 1; w <= kWierszyPitDS; ++w)
    for (int p = 7; p <= 13; ++p) oFD.DodajPole(p, 1, pole++);
  pole = 1;
  for (int w = 1; w <= kWierszyPitDS; ++w)
    for (int p = 14; p <= 24; ++p) oFD.DodajPole(p, 2, pole++);
  for (int p = 25; p <= 28; ++p) oFD.DodajPole(p, 2, pole++);
}

int NumerGlownegoPitDS(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitDS(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
