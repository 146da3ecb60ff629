#pragma once
// PIT/M's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/M,
// the children's income and advance PIT-36 takes among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitM();

}  // namespace qv
