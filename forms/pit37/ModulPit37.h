#pragma once
// PIT-37's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-37 it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit37/oblicz/PozycjePit37.h"

namespace qv {

// What PIT-37 is: the identity its row carries.
inline KodFormularza KodPit37() { return {std::string(kKodPit37), 2, false, false, false, false, "Pit-37", "PIT-37"}; }
ModulFormularza ModulPit37();

}  // namespace qv
