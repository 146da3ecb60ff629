#pragma once
// PIT-36's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-36 it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit36();

}  // namespace qv
