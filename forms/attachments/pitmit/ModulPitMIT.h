#pragma once
// PIT/MIT's row of the module table (ModulyFormularzy.h). PIT/MIT offers the main returns no
// amount: they only count its copies and embed them in their e-declarations.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"

namespace qv {

// What PIT/MIT is: the identity its row carries.
inline KodFormularza KodPitMIT() {
  return Zalacznik({std::string(kKodPitMIT), 22, true, true, false, false, "Pit/MIT", "PIT/MIT"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitMIT();

}  // namespace qv
