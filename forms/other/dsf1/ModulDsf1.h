#pragma once
// DSF-1's row of the module table (ModulyFormularzy.h): everything the program finds of the
// solidarity levy declaration.

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"

namespace qv {

// What DSF-1 is: the identity its row carries.
inline KodFormularza KodDsf1() {
  return {std::string(kKodDsf1), 23, false, false, false, false, "DSF-1", "DSF-1", "Dsf-1"};
}
ModulFormularza ModulDsf1();

}  // namespace qv
