#pragma once
// PIT/B's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/B,
// the totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitb/oblicz/PozycjePitB.h"

namespace qv {

// What PIT/B is: the identity its row carries.
inline KodFormularza KodPitB() {
  return Zalacznik({std::string(kKodPitB), 6, true, true, false, false, "Pit/B", "PIT/B"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitB();

}  // namespace qv
