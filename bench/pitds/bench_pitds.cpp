// Recomputing a whole PIT-36 set with n PIT/DS copies of the taxpayer's (up to the 99 the tab
// bar allows), every row of B and C filled: every copy, copy 1's totals over all of them and
// PIT-36 taking them in. The cost must grow with n, not with n squared.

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

void PrzeliczenieZPitDS(benchmark::State& stan) {
  const int kopii = static_cast<int>(stan.range(0));
  auto z = qv::bench::ZestawDoPrzeliczenia(stan, 1, [&](qv::FormularzZestawienie& zs) {
    zs.lPit36[1] = true;
    zs.nPit36PitDS[1] = kopii;
  });
  if (!z) return;
  for (int nr = 1; nr <= kopii; ++nr)
    if (qv::FormularzDane* ds = z->ZnajdzFormularz(1, std::string("PITDS"), nr, std::string("PIT36")))
      for (int w = 1; w <= 3; ++w) {
        ds->TSub(7, w, "Grójec, ul. Sadowa " + std::to_string(nr));
        ds->TSub(9, w, "5");
        ds->TSub(10, w, "300");
        ds->TSub(11, w, "12000.00");
        ds->TSub(12, w, "7000.00");
        ds->TSub(16, w, "51");
        ds->TSub(18, w, "50");
        ds->TSub(19, w, "9000.00");
        ds->Oblicz(19, w);
        ds->TSub(21, w, "5000.00");
        ds->Oblicz(21, w);
      }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  // A recompute of a computed set, as after an edit, not the first of a set just composed.
  z->ObliczWszystko(1);
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(296));
  }
  stan.SetComplexityN(kopii);
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZPitDS)->Arg(1)->Arg(11)->Arg(33)->Arg(66)->Arg(99)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
