#pragma once
// The rows of PIT-28 and of its partnership attachment PIT-28/B in the module table
// (ModulyFormularzy.h): everything the program finds of either it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit28();
ModulFormularza ModulPit28B();

}  // namespace qv
