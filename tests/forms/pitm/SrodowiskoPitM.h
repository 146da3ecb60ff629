#pragma once
// The fixture of the PIT/M tests: the PIT/B tests' set of PIT-36 with the program's own modules,
// here with the taxpayer's PIT/M (and the spouse's on asking).

#include "SrodowiskoPitB.h"

namespace qv::test {

class PitMTest : public PitBTest {
 protected:
  void ZestawPitM(int sklada = 1, bool malzonka = false) {
    z->lPitM[1] = true;
    z->lPitM[2] = malzonka;
    Zestaw(sklada, 0);
  }
  FormularzDane& PitM(int kto = 1) { return Formularz(kto, "PITM", std::nullopt, ""); }
};

}  // namespace qv::test
