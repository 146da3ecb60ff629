#pragma once
// PIT-38's row of the module table (ModulyFormularzy.h): everything the program finds of the
// capital-income return.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit38/oblicz/PozycjePit38.h"

namespace qv {

// What PIT-38 is: the identity its row carries.
inline KodFormularza KodPit38() { return {std::string(kKodPit38), 13, false, false, false, false, "Pit-38", "PIT-38"}; }
ModulFormularza ModulPit38();

}  // namespace qv
