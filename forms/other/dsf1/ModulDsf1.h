#pragma once
// DSF-1's row of the module table (ModulyFormularzy.h): everything the program finds of the
// solidarity levy declaration.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulDsf1();

}  // namespace qv
