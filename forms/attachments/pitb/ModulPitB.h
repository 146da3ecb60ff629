#pragma once
// PIT/B's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/B,
// the totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitB();

}  // namespace qv
