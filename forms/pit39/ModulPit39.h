#pragma once
// PIT-39's row of the module table (ModulyFormularzy.h): everything the program finds of the
// return on income from the sale of real estate and property rights.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit39/oblicz/PozycjePit39.h"

namespace qv {

// What PIT-39 is: the identity its row carries.
inline KodFormularza KodPit39() { return {std::string(kKodPit39), 18, false, false, false, false, "Pit-39", "PIT-39"}; }
ModulFormularza ModulPit39();

}  // namespace qv
