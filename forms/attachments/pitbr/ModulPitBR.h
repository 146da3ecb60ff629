#pragma once
// PIT/BR's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/BR,
// the relief it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitBR();

}  // namespace qv
