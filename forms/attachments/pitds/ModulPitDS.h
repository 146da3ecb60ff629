#pragma once
// PIT/DS's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/DS,
// the totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitDS();

}  // namespace qv
