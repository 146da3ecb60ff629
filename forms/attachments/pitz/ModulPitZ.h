#pragma once
// PIT/Z's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/Z,
// the business totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"

namespace qv {

// What PIT/Z is: the identity its row carries.
inline KodFormularza KodPitZ() {
  return Zalacznik({std::string(kKodPitZ), 11, false, true, false, false, "Pit/Z", "PIT/Z"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitZ();

}  // namespace qv
