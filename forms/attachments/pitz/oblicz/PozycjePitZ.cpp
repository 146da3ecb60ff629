/*
 * Maps PIT/Z's positions to page fields, converts between main-return codes and launcher numbers,
 * and decides from the filer's option which part is in force.
 */
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

void InicjalizujFormularzDanePITZ(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitZ);
  for (int p = 1; p <= kPolPitZ1; ++p) oFD.DodajPole(p, 1, p);
  for (int p = kPolPitZ1 + 1; p <= kPozycjiPitZ; ++p) oFD.DodajPole(p, 2, p - kPolPitZ1);
}

int NumerGlownegoPitZ(std::string_view zalacznikDo) { return zalacznikDo == "PIT36" ? 0 : 1; }

std::string_view KodGlownegoPitZ(int glowny) { return glowny == 0 ? "PIT36" : "PIT36L"; }

bool CzescBPitZ(const FormularzZestawienie& z, int osoba, std::string_view zalacznikDo) {
  // The filer number is checked before it indexes the option array.
  if (zalacznikDo != "PIT36" || (osoba != 1 && osoba != 2)) return false;
  return z.nPit36Opcja[osoba].zero();
}

}  // namespace qv
