#pragma once
// PIT/DS's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/DS,
// the totals it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"

namespace qv {

// What PIT/DS is: the identity its row carries.
inline KodFormularza KodPitDS() {
  return Zalacznik({std::string(kKodPitDS), 21, true, true, false, false, "Pit/DS", "PIT/DS"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitDS();

}  // namespace qv
