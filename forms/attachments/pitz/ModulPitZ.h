#pragma once
// PIT/Z's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/Z,
// the business totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitZ();

}  // namespace qv
