#pragma once
// The wizards' window tests: a set whose PIT-37 is a bare form of the positions the PIT-11
// wizard writes, without the program's modules.

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv::test {

class ZestawZPit37 {
 public:
  ZestawZPit37() {
    z.lPit37[1] = true;
    z.aFormularzDane.push_back(std::make_unique<FormularzDane>(&z, 1, "PIT37"));
    FormularzDane& fd = *z.aFormularzDane.back();
    fd.UstalLiczbePol(160);
    for (int p = 1; p <= 160; ++p)
      for (int s = 1; s <= 3; ++s) fd.DodajPole(p, 1, p);
  }
  FormularzZestawienie z;
};

}  // namespace qv::test
