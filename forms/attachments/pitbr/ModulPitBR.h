#pragma once
// PIT/BR's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/BR,
// the relief it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"

namespace qv {

// What PIT/BR is: the identity its row carries.
inline KodFormularza KodPitBR() {
  return Zalacznik({std::string(kKodPitBR), 20, true, true, false, false, "Pit/BR", "PIT/BR"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitBR();

}  // namespace qv
