#pragma once
// PIT-36L's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-36L it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit36L();

}  // namespace qv
