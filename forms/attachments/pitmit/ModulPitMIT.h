#pragma once
// PIT/MIT's row of the module table (ModulyFormularzy.h). PIT/MIT offers the main returns no
// amount: they only count its copies and embed them in their e-declarations.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitMIT();

}  // namespace qv
