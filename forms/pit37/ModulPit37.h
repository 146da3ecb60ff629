#pragma once
// PIT-37's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT-37 it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit37();

}  // namespace qv
