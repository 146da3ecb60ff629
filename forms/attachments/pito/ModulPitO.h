#pragma once
// PIT/O's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/O,
// the deductions it hands to its main returns among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitO();

}  // namespace qv
