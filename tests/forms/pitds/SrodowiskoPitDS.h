#pragma once
// The fixture of the PIT/DS tests: the PIT/B tests' set (PIT-36, the program's own modules, a
// taxpayer and a spouse) with PIT/DS copies of the taxpayer's under PIT-36 and PIT-36L, and a
// row of B or C filled as the user types it.

#include <string_view>

#include "SrodowiskoPitB.h"

namespace qv::test {

class PitDSTest : public PitBTest {
 protected:
  // `doPit36` copies under PIT-36 and `doPit36L` under PIT-36L, for the taxpayer.
  void ZestawDS(int doPit36, int doPit36L = 0);
  FormularzDane& DS(int nr, std::string_view doKtorego = "PIT36") { return Formularz(1, "PITDS", nr, doKtorego); }

  struct WierszB {
    const char *miejsce, *rodzaj, *dzial, *rozmiar, *przychod, *koszty;
  };
  // Row w of B filled (no recomputation).
  static void Wiersz(FormularzDane& fd, int w, const WierszB& r);
  // Row w of C: the texts, the share and the two totals, each typed and left in turn.
  static void WierszC(FormularzDane& fd, int w, const WierszB& r, const char* udzial);
};

}  // namespace qv::test
