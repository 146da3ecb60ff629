#pragma once
// PIT-38's row of the module table (ModulyFormularzy.h): everything the program finds of the
// capital-income return.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit38();

}  // namespace qv
