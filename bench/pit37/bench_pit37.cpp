// Recomputing a whole PIT-37 with its attachments (a PIT/O and the PIT/D): what every edit
// of a field costs, since each change recomputes the whole form.

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit37(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = 1;
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
  if (!pit37) {
    stan.SkipWithError("brak PIT-37");
    return;
  }
  // Employment income of both spouses, costs, contributions and advances.
  for (auto [pozycja, kwota] : {std::pair{52, "84000.00"}, std::pair{53, "3000.00"}, std::pair{55, "6300.00"},
                                std::pair{62, "56000.00"}, std::pair{63, "3000.00"}, std::pair{65, "4100.00"}})
    pit37->T(pozycja, kwota);
  for (auto _ : stan) {
    pit37->Oblicz(0);
    benchmark::DoNotOptimize(pit37->W(141));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit37)->Unit(benchmark::kMicrosecond);

}  // namespace
