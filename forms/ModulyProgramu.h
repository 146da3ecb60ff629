#pragma once
// The program's forms: the one list of module rows that the program installs at start-up
// (and tests that need the real forms). A form not in this list is not available in the
// program; its data can still be kept in a set.

#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

// Every form module the program has, one row each.
std::vector<ModulFormularza> ModulyProgramu();

// Puts every row of ModulyProgramu into the module table (a code already there is kept) and
// registers the summing sheets of those rows.
void ZarejestrujModulyProgramu();

}  // namespace qv
