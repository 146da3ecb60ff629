#pragma once
// PIT/IP's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/IP,
// the 5 % tax it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"

namespace qv {

// What PIT/IP is: the identity its row carries.
inline KodFormularza KodPitIP() {
  return Zalacznik({std::string(kKodPitIP), 24, true, true, false, false, "Pit/IP", "PIT/IP"},
                   {"PIT36", "PIT36L"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulPitIP();

}  // namespace qv
