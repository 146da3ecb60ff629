// Recomputing a whole DSF-1: what every edit of one of its fields costs, since each change
// recomputes the whole form (the identification taken from the personal data, the levy).

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczenieDsf1(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  z->lDsf1[1] = true;
  z->DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Nowak";
  z->DaneOsobowe(1, qv::DanaOsoby::NIP) = "5260250274";
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* dsf1 = z->ZnajdzFormularz(1, std::string("DSF1"));
  if (!dsf1) {
    stan.SkipWithError("brak DSF-1");
    return;
  }
  dsf1->T(20, "1500000.00");
  dsf1->T(21, "20000.00");
  dsf1->T(26, "1000.00");
  for (auto _ : stan) {
    dsf1->Oblicz(0);
    benchmark::DoNotOptimize(dsf1->W(27));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieDsf1)->Unit(benchmark::kMicrosecond);

}  // namespace
