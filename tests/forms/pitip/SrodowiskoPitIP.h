#pragma once
// The PIT/IP tests' set: PIT/B's fixture (PIT-36, the persons' data, the program's modules)
// with the filers' PIT/IP copies, and a stand-in PIT-36L whose calculation takes the tax
// through PIT/IP's row as the real one does, counting its runs.

#include <optional>
#include <vector>

#include "SrodowiskoPitB.h"
#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv::test {

class PitIPTest : public PitBTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set `sklada` with the taxpayer's PIT-36 and the copies asked for: `ip36` on PIT-36 for
  // the taxpayer (and the spouse with `ip36Malzonek`), PIT-36L copies by `pit36L` per person,
  // `pitB` PIT/B copies of the taxpayer's on PIT-36.
  void ZestawIP(int sklada, bool ip36, bool ip36Malzonek = false, std::vector<int> pit36L = {}, int pitB = 0);
  FormularzDane& PitIP(int kto = 1, std::string_view doKtorego = "PIT36") {
    return Formularz(kto, "PITIP", 1, doKtorego);
  }
  FormularzDane& Pit36L(int kto) { return Formularz(kto, "PIT36L", std::nullopt, ""); }

  // The stand-in PIT-36L: the filer of every run of its calculation, in order.
  static std::vector<int>& ObliczeniaPit36L();

 private:
  std::optional<ModulFormularza> pit36L_;
};

}  // namespace qv::test
