// The whole-set recompute (every form, three passes, as after opening a set or before the
// e-declarations are built) of a taxpayer's PIT-36 with N copies of PIT/ZG, most of them tied
// to the PIT-36 and some to PIT-38: each copy recomputes the PIT-36 it feeds, and the PIT-36
// reads every copy, so the cost must grow linearly with N, not with its square. The complexity
// Google Benchmark fits over N = 25 to 200 is the measure (goal: O(N)), with the time per copy
// beside it: what the copies add to the recompute of the same set without them
// (PrzeliczenieZestawuBezKopiiPitZG), divided by their number, is the same at 50 and at 200
// copies within 10 %. Instructions, where no hardware counter can be read, are counted by
// callgrind over the measured recompute alone, for instance for 200 copies with
// valgrind --tool=callgrind --toggle-collect='*PrzeliczenieMierzone*' and
// --benchmark_filter='ZKopiamiPitZG/200$' --benchmark_min_time=0.000001 (one recompute).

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

namespace {

std::unique_ptr<qv::FormularzZestawienie> Zestaw(benchmark::State& stan, int kopie, qv::FormularzDane*& pit36) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  // PIT-36's row joins the program's list in another branch; until then it is installed here.
  if (!qv::RejestrModulow::Instancja().Znajdz("PIT36")) qv::RejestrModulow::Instancja().Zarejestruj(qv::ModulPit36());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->lPit36[1] = true;
  z->nPitZG[1] = kopie;
  pit36 = z->StworzFormularze() ? z->ZnajdzFormularz(1, std::string("PIT36")) : nullptr;
  if (pit36 == nullptr) {
    stan.SkipWithError("nie udało się złożyć zestawu z PIT-36");
    qv::STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  pit36->T(77, "84000.00");
  for (int nr = 1; nr <= kopie; ++nr) {
    qv::FormularzDane* k = z->ZnajdzFormularz(1, std::string("PITZG"), nr);
    if (!k) continue;
    k->T(6, "Niemcy");
    if (nr % 4 == 0) {
      k->TSub(29, 2, "1000.00");
      k->TSub(29, 3, "300.00");
    } else {
      k->T(8, "1200.00");
      k->T(9, "400.00");
      k->T(10, "100.00");
    }
  }
  return z;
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
