// Recomputing a whole joint PIT-36 set in which both spouses have n PIT/B copies and a PIT/Z:
// every copy, the PIT/Z of each taking the PIT/B totals into part B (the taxpayer) or part C
// (the spouse), and PIT-36 taking both business rows from the PIT/Z. The cost must grow with n,
// not with n squared.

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

void PrzeliczenieZPitZ(benchmark::State& stan) {
  const int kopii = static_cast<int>(stan.range(0));
  auto z = qv::bench::ZestawDoPrzeliczenia(stan, 2, [&](qv::FormularzZestawienie& zs) {
    zs.lPit36[1] = true;
    for (int os = 1; os <= 2; ++os) {
      zs.nPit36PitB[os] = kopii;
      zs.lPit36PitZ[os] = true;
    }
    zs.nPit36Opcja[2] = qv::Liczba(1);
  });
  if (!z) return;
  for (int os = 1; os <= 2; ++os) {
    for (int nr = 1; nr <= kopii; ++nr)
      if (qv::FormularzDane* b = z->ZnajdzFormularz(os, std::string("PITB"), nr, std::string("PIT36"))) {
        b->T(7, "12000.00");
        b->T(8, "7000.00");
      }
    if (qv::FormularzDane* pz = z->ZnajdzFormularz(os, std::string("PITZ"), std::nullopt, std::string("PIT36"))) {
      pz->T(14, "5000.00");
      pz->T(15, "2000.00");
      pz->T(31, "2022");
      pz->T(32, "3000.00");
    }
  }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(296));
  }
  stan.SetComplexityN(kopii);
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZPitZ)->Arg(1)->Arg(11)->Arg(33)->Arg(99)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
