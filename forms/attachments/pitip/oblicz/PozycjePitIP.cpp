/*
 * Spreads the 44 positions over three pages and translates between a main return's code and its
 * launcher number.
 */
#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

void InicjalizujFormularzDanePitIP(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitIP);
  for (int p = 1; p < kPierwszaPitIP2; ++p) oFD.DodajPole(p, 1, p);
  // Field numbers start again on each page: position 23 is field 1 of page 2 and position 37 its
  // field 15.
  for (int p = kPierwszaPitIP2; p < kPierwszaPitIP3; ++p) oFD.DodajPole(p, 2, p - kPierwszaPitIP2 + 1);
  for (int p = kPierwszaPitIP3; p <= kPozycjiPitIP; ++p) oFD.DodajPole(p, 3, p - kPierwszaPitIP3 + 1);
}

int NumerGlownegoPitIP(std::string_view zalacznikDo) {
  if (zalacznikDo == "PIT36") return 1;
  if (zalacznikDo == "PIT36L") return 4;
  return 0;
}

std::string_view KodGlownegoPitIP(int glowny) {
  if (glowny == 1) return "PIT36";
  if (glowny == 4) return "PIT36L";
  return {};
}

}  // namespace qv
