// Recomputing a whole PIT-36 set with n PIT/B copies of the taxpayer's (up to the 99 the tab bar
// allows) and a PIT/BR: every copy, copy 1's totals over all of them, the relief capped by them
// and PIT-36 taking both in. The cost must grow with n, not with n squared.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "bench/wspolne/ZestawBenchmarku.h"

namespace {

void PrzeliczenieZPitB(benchmark::State& stan) {
  const int kopii = static_cast<int>(stan.range(0));
  auto z = qv::bench::ZestawDoPrzeliczenia(stan, 1, [&](qv::FormularzZestawienie& zs) {
    zs.lPit36[1] = true;
    zs.nPit36PitB[1] = kopii;
    zs.nPit36PitBR[1] = 1;
  });
  if (!z) return;
  for (int nr = 1; nr <= kopii; ++nr)
    if (qv::FormularzDane* b = z->ZnajdzFormularz(1, std::string("PITB"), nr, std::string("PIT36"))) {
      b->T(7, "12000.00");
      b->T(8, "7000.00");
      b->TSub(11, 1, "Spółka " + std::to_string(nr));
      b->TSub(15, 1, "3000.00");
      b->TSub(17, 1, "1000.00");
    }
  if (qv::FormularzDane* br = z->ZnajdzFormularz(1, std::string("PITBR"), 1, std::string("PIT36"))) {
    br->T(13, "20000.00");
    br->T(41, "5000.00");
  }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(296));
  }
  stan.SetComplexityN(kopii);
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZPitB)->Arg(1)->Arg(11)->Arg(33)->Arg(66)->Arg(99)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
