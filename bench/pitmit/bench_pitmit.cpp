// Recomputing a whole PIT-36 set with n PIT/MIT copies of the taxpayer's (up to the 99 the tab
// bar allows), each counting the copies and keeping its identification in step with the set.
// The cost must grow with n, not with n squared.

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

void PrzeliczenieZPitMIT(benchmark::State& stan) {
  const int kopii = static_cast<int>(stan.range(0));
  auto z = qv::bench::ZestawDoPrzeliczenia(stan, 1, [&](qv::FormularzZestawienie& zs) {
    zs.lPit36[1] = true;
    zs.nPit36PitMIT[1] = kopii;
  });
  if (!z) return;
  for (int nr = 1; nr <= kopii; ++nr)
    if (qv::FormularzDane* k = z->ZnajdzFormularz(1, std::string("PITMIT"), nr, std::string("PIT36")))
      for (int s = 1; s <= 5; ++s) {
        k->TSub(9, s, "Środek " + std::to_string(nr) + "." + std::to_string(s));
        k->TSub(10, s, "1");
      }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  // A recompute of a computed set, as after an edit, not the first of a set just composed.
  z->ObliczWszystko(1);
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(528));
  }
  stan.SetComplexityN(kopii);
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZPitMIT)->Arg(1)->Arg(11)->Arg(33)->Arg(66)->Arg(99)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
