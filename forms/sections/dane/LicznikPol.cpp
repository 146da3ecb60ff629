/*
 * Gives out page field numbers in sequence; the calls return the counter and can be chained.
 */
#include "forms/sections/dane/LicznikPol.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

LicznikPol& LicznikPol::Dodaj(int pozycja, int razy) {
  fd_.DodajPola(pozycja, strona_, pole_, razy);
  // A zero or negative razy never moves the counter back.
  pole_ += razy > 0 ? razy : 0;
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
