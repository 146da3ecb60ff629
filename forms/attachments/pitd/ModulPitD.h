#pragma once
// The rows of the module table (ModulyFormularzy.h) of PIT/D and of PIT-2K, the statement
// filed with it: everything the program finds of either, PIT/D's deductions among them.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitD();
ModulFormularza ModulPit2K();

}  // namespace qv
