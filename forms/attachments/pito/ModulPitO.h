#pragma once
// PIT/O's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/O,
// the deductions it hands to its main returns among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"

namespace qv {

// What PIT/O is: the identity its row carries.
inline KodFormularza KodPitO() {
  return Zalacznik({std::string(kKodPitO), 4, true, true, false, false, "Pit/O", "PIT/O"},
                   {"PIT28", "PIT36", "PIT36L", "PIT37"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitO();

}  // namespace qv
