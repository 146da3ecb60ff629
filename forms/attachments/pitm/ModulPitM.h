#pragma once
// PIT/M's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/M,
// the children's income and advance PIT-36 takes among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitm/oblicz/PozycjePitM.h"

namespace qv {

// What PIT/M is: the identity its row carries.
inline KodFormularza KodPitM() {
  return Zalacznik({std::string(kKodPitM), 5, false, false, false, false, "Pit/M", "PIT/M"}, {"PIT36"});
}
ModulFormularza ModulPitM();

}  // namespace qv
