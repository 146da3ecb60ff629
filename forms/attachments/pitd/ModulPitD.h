#pragma once
// The rows of the module table (ModulyFormularzy.h) of PIT/D and of PIT-2K, the statement
// filed with it: everything the program finds of either, PIT/D's deductions among them.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/oblicz/Pit2K.h"

namespace qv {

// What PIT/D is: the identity its row carries.
inline KodFormularza KodPitD() {
  return Zalacznik({std::string(kKodPitD), 3, false, false, true, false, "Pit/D", "PIT/D"},
                   {"PIT28", "PIT36", "PIT37"}, WyborZeznania::NaglowekZestawu);
}
ModulFormularza ModulPitD();
// What PIT-2K is: the identity its row carries.
inline KodFormularza KodPit2K() {
  return Zalacznik({std::string(kKodPit2K), 7, false, false, true, false, "Pit-2K", "PIT-2K"},
                   {"PIT28", "PIT36", "PIT37"}, WyborZeznania::NaglowekZestawu);
}
ModulFormularza ModulPit2K();

}  // namespace qv
