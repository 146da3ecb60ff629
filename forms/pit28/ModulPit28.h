#pragma once
// The rows of PIT-28 and of its partnership attachment PIT-28/B in the module table
// (ModulyFormularzy.h): everything the program finds of either it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit28/oblicz/PozycjePit28.h"

namespace qv {

// What PIT-28 is: the identity its row carries.
inline KodFormularza KodPit28() { return {std::string(kKodPit28), 8, false, false, false, false, "Pit-28", "PIT-28"}; }
ModulFormularza ModulPit28();
// What PIT-28/B is: the identity its row carries.
inline KodFormularza KodPit28B() {
  return Zalacznik({std::string(kKodPit28B), 10, true, false, false, false, "Pit-28/B", "PIT-28/B"}, {"PIT28"});
}
ModulFormularza ModulPit28B();

}  // namespace qv
