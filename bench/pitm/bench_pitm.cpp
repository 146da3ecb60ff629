// Recomputing a joint PIT-36 set whose spouses each carry a PIT/M: both attachments' rows,
// totals and halves, and PIT-36 taking the children's income and advance of both.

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

void PrzeliczenieZPitM(benchmark::State& stan) {
  auto z = qv::bench::ZestawDoPrzeliczenia(stan, 2, [&](qv::FormularzZestawienie& zs) {
    zs.lPit36[1] = true;
    zs.lPitM[1] = zs.lPitM[2] = true;
  });
  if (!z) return;
  for (int o : {1, 2})
    if (qv::FormularzDane* m = z->ZnajdzFormularz(o, std::string("PITM"))) {
      m->T(6, "500.00");
      m->T(7, "200.00");
      m->T(11, "1000.00");
      m->T(15, "150.60");
      m->T(20, "4000.02");
      m->T(25, "900.00");
      m->T(29, "301.00");
    }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(201));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZPitM)->Unit(benchmark::kMicrosecond);

}  // namespace
