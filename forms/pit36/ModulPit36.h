#pragma once
// PIT-36's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-36 it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"

namespace qv {

// What PIT-36 is: the identity its row carries.
inline KodFormularza KodPit36() { return {std::string(kKodPit36), 1, false, false, false, false, "Pit-36", "PIT-36"}; }
ModulFormularza ModulPit36();

}  // namespace qv
