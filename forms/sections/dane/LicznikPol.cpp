#include "forms/sections/dane/LicznikPol.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

LicznikPol& LicznikPol::Dodaj(int pozycja, int razy) {
  for (int i = 0; i < razy; ++i) fd_.DodajPole(pozycja, strona_, pole_++);
  return *this;
}

LicznikPol& LicznikPol::Zakres(int od, int doPozycji) {
  for (int p = od; p <= doPozycji; ++p) Dodaj(p);
  return *this;
}

LicznikPol& LicznikPol::Strona(int strona) {
  strona_ = strona;
  pole_ = 1;
  return *this;
}

}  // namespace qv
