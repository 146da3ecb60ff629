#include "forms/attachments/pitb/oblicz/PozycjePitB.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

void InicjalizujFormularzDanePITB(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitB);
  int pole = 1;
  for (int p = 1; p <= 10; ++p) oFD.DodajPole(p, 1, pole++);
  // The two partnership blocks: sub-field 1 then sub-field 2 of positions 11 to 21.
  for (int blok = 1; blok <= 2; ++blok)
    for (int p = 11; p <= 21; ++p) oFD.DodajPole(p, 1, pole++);
  for (int p = 22; p <= 25; ++p) oFD.DodajPole(p, 1, pole++);
  pole = 1;
  for (int p = 26; p <= 39; ++p) oFD.DodajPole(p, 2, pole++);
}

int NumerGlownegoPitB(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitB(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

}  // namespace qv
