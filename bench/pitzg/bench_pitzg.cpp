// The whole-set recompute (every form, three passes, as after opening a set or before the
// e-declarations are built) of a taxpayer's PIT-36 with N copies of PIT/ZG, most of them tied
// to the PIT-36 and some to PIT-38: each copy recomputes the PIT-36 it feeds, and the PIT-36
// reads every copy, so the cost must grow linearly with N, not with its square. The complexity
// Google Benchmark fits over N = 25 to 200 is the measure (goal: O(N)), with the whole recompute
// divided by N beside it (czas_na_kopie). The cost per copy, what the copies add to the
// recompute of the same set without them (PrzeliczenieZestawuBezKopiiPitZG) divided by their
// number, is the same at 50 and at 200 copies within 10 %. Instructions, where no hardware
// counter can be read, are counted by callgrind over the measured recompute alone, for
// instance for 200 copies with valgrind --tool=callgrind
// --toggle-collect='*PrzeliczenieMierzone*' and --benchmark_filter='ZKopiamiPitZG/200$'
// --benchmark_min_time=0.000001 (one recompute).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/wspolne/ZestawPit36ZKopiamiPitZG.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

std::unique_ptr<qv::FormularzZestawienie> Zestaw(benchmark::State& stan, int kopie, qv::FormularzDane*& pit36) {
  return qv::bench::ZestawPit36ZKopiamiPitZG(stan, kopie, pit36);
}

// One measured recompute: its own function, so that callgrind can count it apart from the
// set's building and the first recompute.
[[gnu::noinline]] void PrzeliczenieMierzone(qv::FormularzZestawienie& z) { z.ObliczWszystko(); }

void PrzeliczenieZestawuZKopiamiPitZG(benchmark::State& stan) {
  qv::FormularzDane* pit36 = nullptr;
  const auto z = Zestaw(stan, static_cast<int>(stan.range(0)), pit36);
  if (!z) return;
  // The first recompute loads what every later one reuses (the dictionary of countries): it is
  // the set's opening, not a recompute of the copies.
  z->ObliczWszystko();
  for (auto _ : stan) {
    PrzeliczenieMierzone(*z);
    benchmark::DoNotOptimize(pit36->W(293));
  }
  stan.SetComplexityN(stan.range(0));
  stan.counters["czas_na_kopie"] = benchmark::Counter(static_cast<double>(stan.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuZKopiamiPitZG)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same set without PIT/ZG copies: what the recompute costs apart from them.
void PrzeliczenieZestawuBezKopiiPitZG(benchmark::State& stan) {
  qv::FormularzDane* pit36 = nullptr;
  const auto z = Zestaw(stan, 0, pit36);
  if (!z) return;
  z->ObliczWszystko();
  for (auto _ : stan) {
    PrzeliczenieMierzone(*z);
    benchmark::DoNotOptimize(pit36->W(293));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuBezKopiiPitZG)->Unit(benchmark::kMillisecond);

// One edit of a copy on its own (outside a whole-set recompute): the copy and the PIT-36 it
// feeds recomputed, as every field left on the page does.
void PrzeliczenieKopiiPitZG(benchmark::State& stan) {
  qv::FormularzDane* pit36 = nullptr;
  const auto z = Zestaw(stan, static_cast<int>(stan.range(0)), pit36);
  if (!z) return;
  qv::FormularzDane* kopia = z->ZnajdzFormularz(1, std::string("PITZG"), 1);
  for (auto _ : stan) {
    kopia->Oblicz(8, 1);
    benchmark::DoNotOptimize(kopia->W(24));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieKopiiPitZG)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
