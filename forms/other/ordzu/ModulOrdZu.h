#pragma once
// ORD-ZU's row of the module table (ModulyFormularzy.h): everything the program finds of the
// correction justification, the attaching and detaching the main returns ask for among them.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"

namespace qv {

// What ORD-ZU is: the identity its row carries.
inline KodFormularza KodOrdZu() {
  return Zalacznik({std::string(kKodOrdZu), 19, false, true, false, true, "Ord-ZU", "ORD-ZU"},
                   {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"}, WyborZeznania::ZalacznikDo);
}
ModulFormularza ModulOrdZu();

}  // namespace qv
