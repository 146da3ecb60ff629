#pragma once
// PIT-39's row of the module table (ModulyFormularzy.h): everything the program finds of the
// return on income from the sale of real estate and property rights.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPit39();

}  // namespace qv
