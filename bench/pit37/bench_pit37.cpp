// Recomputing a whole PIT-37 of a couple with its attachments (a PIT/O holding a deduction and
// the child relief of their daughter, and the PIT/D holding the loan's interest that the
// return deducts): what every edit of a field costs, since each change recomputes the whole
// form; and the whole set's recompute as the copies of PIT/O grow, and as the children do. Each
// reports the allocations of one recompute ("alokacje").

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/wspolne/Alokacje.h"
#include "bench/wspolne/ZestawPit37ZKopiamiPitO.h"

namespace {

using qv::FormularzDane;

void PrzeliczeniePit37(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = qv::bench::ZestawPit37ZKopiamiPitO(stan, 1, pit37);
  if (!z) return;
  // Employment of both spouses (revenue, costs, advances) and their social contributions: a
  // joint income of 91 600 after the contributions, under the couple's limit of the relief for
  // one child, so the relief is there to compute. Only what the user types; the incomes and
  // losses are the calculation's.
  for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{53, "3000.00"}, std::pair{56, "4200.00"},
                                std::pair{89, "48000.00"}, std::pair{90, "3000.00"}, std::pair{93, "3100.00"}})
    pit37->T(pozycja, kwota);
  // The contributions go into line 1 of their sheets; the position is the sheet's total.
  pit37->TSub(126, 2, "6300.00");
  pit37->TSub(127, 2, "4100.00");
  FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  FormularzDane* pitD = z->ZnajdzFormularz(std::nullopt, std::string("PITD"));
  if (!pitO || !pitD) {
    stan.SkipWithError("w zestawie brak PIT/O albo PIT/D");
    qv::STAN().UstawAktywneZestawienie(nullptr);
    return;
  }
  pitO->T(31, "3000.00");  // IKZE payments of the taxpayer
  pitD->T(10, "4800.00");  // the loan's interest paid in the year
  z->ObliczWszystko();
  // What the benchmark says it measures is there: the PIT/D's interest and the PIT/O's
  // deductions (the IKZE payments and the child relief) reach the return.
  if (pit37->W(128).zero() || pit37->W(130).zero() || pit37->W(137).zero()) {
    stan.SkipWithError("PIT/O albo PIT/D nie wchodzi do zeznania");
    qv::STAN().UstawAktywneZestawienie(nullptr);
    return;
  }
  {
    const qv::bench::LicznikAlokacji alokacje(stan);
    for (auto _ : stan) {
      pit37->Oblicz(0);
      benchmark::DoNotOptimize(pit37->W(141));
    }
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit37)->Unit(benchmark::kMicrosecond);

// The whole-set recompute (every form, three passes, as after opening a set or an edit that
// other forms read) of a couple's PIT-37 with N copies of PIT/O: its cost must grow linearly
// with N (goal: the log-log slope from 10 to 200 copies under 1.05).
void PrzeliczenieZestawuZKopiamiPitO(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = qv::bench::ZestawPit37ZKopiamiPitO(stan, static_cast<int>(stan.range(0)), pit37);
  if (!z) return;
  for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{89, "48000.00"}}) pit37->T(pozycja, kwota);
  // What is timed is a recompute of a computed set, as after an edit, not the first of a set
  // just composed.
  z->ObliczWszystko();
  {
    const qv::bench::LicznikAlokacji alokacje(stan);
    for (auto _ : stan) {
      z->ObliczWszystko();
      benchmark::DoNotOptimize(pit37->W(141));
    }
  }
  stan.SetComplexityN(stan.range(0));
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuZKopiamiPitO)
    ->Arg(1)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The couple's PIT-37 with one PIT/O and `stan.range(0)` children on it, computed, the couple's
// income that of the return's benchmark above, so that the relief is computed for every child;
// null (the benchmark stopped with the reason) where the return does not deduct the relief.
auto ZestawZUlgaNaDzieci(benchmark::State& stan, qv::FormularzDane*& pit37) {
  auto z = qv::bench::ZestawPit37ZKopiamiPitO(stan, 1, pit37, static_cast<int>(stan.range(0)));
  if (!z) return z;
  for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{53, "3000.00"}, std::pair{56, "4200.00"},
                                std::pair{89, "48000.00"}, std::pair{90, "3000.00"}, std::pair{93, "3100.00"}})
    pit37->T(pozycja, kwota);
  z->ObliczWszystko();
  if (pit37->W(137).zero()) {
    stan.SkipWithError("ulga na dzieci nie wchodzi do zeznania");
    qv::STAN().UstawAktywneZestawienie(nullptr);
    z.reset();
  }
  return z;
}

// The whole-set recompute of the couple's PIT-37 with one PIT/O and N children on it, the
// couple's income that of the return's benchmark above, so that the relief is computed for
// every child: what one more child costs the child relief.
void PrzeliczenieZestawuZDziecmi(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = ZestawZUlgaNaDzieci(stan, pit37);
  if (!z) return;
  {
    const qv::bench::LicznikAlokacji alokacje(stan);
    for (auto _ : stan) {
      z->ObliczWszystko();
      benchmark::DoNotOptimize(pit37->W(141));
    }
  }
  stan.SetComplexityN(stan.range(0));
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuZDziecmi)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// One computation of the child relief of the same set (what the set's recompute runs for the
// children, every pass): its cost per child is the slope from 1 to 20 children.
void ObliczenieUlgiNaDzieci(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = ZestawZUlgaNaDzieci(stan, pit37);
  if (!z) return;
  {
    const qv::bench::LicznikAlokacji alokacje(stan);
    for (auto _ : stan) {
      z->ObliczOdliczeniaDzieci();
      benchmark::DoNotOptimize(z->aDzieci.front().przydzielone);
    }
  }
  stan.SetComplexityN(stan.range(0));
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(ObliczenieUlgiNaDzieci)->Arg(1)->Arg(5)->Arg(20)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
