// Recomputing a whole PIT-37 of a couple with its attachments (a PIT/O holding a deduction and
// the child relief of their daughter, and the PIT/D holding the loan's interest that the
// return deducts): what every edit of a field costs, since each change recomputes the whole
// form; and the whole set's recompute as the copies of PIT/O grow.

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

using qv::FormularzDane;

// A couple's set with PIT-37, its PIT/D and `kopiePitO` copies of PIT/O, made the active set; nullptr
// (the benchmark skipped with the reason) when it cannot be made.
std::unique_ptr<qv::FormularzZestawienie> Zestaw(benchmark::State& stan, int kopiePitO, qv::FormularzDane*& pit37) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = kopiePitO;
  z->lPitD = true;
  z->UstawPitDKogo(1);
  z->UstawPitDGdzie(3);
  // The daughter, both parents claiming every month of the year.
  z->UstalLiczbeDzieci(1);
  z->aDzieci[0].imie = "Zofia";
  z->aDzieci[0].nazwisko = "Wójcik";
  z->aDzieci[0].pesel = "17280913629";
  z->aDzieci[0].dataUrodzenia = "09082017";
  pit37 = z->StworzFormularze() ? z->ZnajdzFormularz(1, std::string("PIT37")) : nullptr;
  if (pit37 == nullptr) {
    stan.SkipWithError("nie udało się złożyć zestawu z PIT-37");
    qv::STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  return z;
}

void PrzeliczeniePit37(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = Zestaw(stan, 1, pit37);
  if (!z) return;
  // Employment income of both spouses, costs, contributions and advances.
  for (auto [pozycja, kwota] : {std::pair{52, "84000.00"}, std::pair{53, "3000.00"}, std::pair{55, "6300.00"},
                                std::pair{62, "56000.00"}, std::pair{63, "3000.00"}, std::pair{65, "4100.00"}})
    pit37->T(pozycja, kwota);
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
  for (auto _ : stan) {
    pit37->Oblicz(0);
    benchmark::DoNotOptimize(pit37->W(141));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit37)->Unit(benchmark::kMicrosecond);

// The whole-set recompute (every form, three passes, as after opening a set or an edit that
// other forms read) of a couple's PIT-37 with N copies of PIT/O: its cost should grow linearly
// with N; the ratio of N = 16 to N = 1 is the measure (goal: under 20).
void PrzeliczenieZestawuZKopiamiPitO(benchmark::State& stan) {
  qv::FormularzDane* pit37 = nullptr;
  const auto z = Zestaw(stan, static_cast<int>(stan.range(0)), pit37);
  if (!z) return;
  for (auto [pozycja, kwota] : {std::pair{52, "84000.00"}, std::pair{62, "56000.00"}}) pit37->T(pozycja, kwota);
  for (auto _ : stan) {
    z->ObliczWszystko();
    benchmark::DoNotOptimize(pit37->W(141));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuZKopiamiPitO)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
