#pragma once
// PIT-36L's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-36L it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"

namespace qv {

// What PIT-36L is: the identity its row carries.
inline KodFormularza KodPit36L() {
  return {std::string(kKodPit36L), 12, false, false, false, false, "Pit-36L", "PIT-36L"};
}
ModulFormularza ModulPit36L();

}  // namespace qv
