#pragma once
// PIT/ZG's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT/ZG, the amounts and copies it hands to its four returns among them (OfertaPitZG), it
// finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"

namespace qv {

// What PIT/ZG is: the identity its row carries.
inline KodFormularza KodPitZG() {
  return Zalacznik({std::string(kKodPitZG), 16, true, false, false, false, "Pit/ZG", "PIT/ZG"},
                   {"PIT36", "PIT36L", "PIT38", "PIT39"}, WyborZeznania::TrescKopii);
}
ModulFormularza ModulPitZG();

}  // namespace qv
