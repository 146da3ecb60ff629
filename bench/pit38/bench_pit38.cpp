// Recomputing a whole PIT-38: what every edit of one of its fields costs, since each change
// recomputes the whole form (the identification taken from the personal data, sections C to
// J, the PIT/ZG amounts and count).

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit38(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  z->lPit38[1] = true;
  z->DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Kowalczyk";
  z->DaneOsobowe(1, qv::DanaOsoby::NIP) = "5260250274";
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit38 = z->ZnajdzFormularz(1, std::string("PIT38"));
  if (!pit38) {
    stan.SkipWithError("brak PIT-38");
    return;
  }
  for (auto [p, w] : {std::pair{20, "48000.00"}, {21, "36500.00"}, {30, "1000.00"}, {32, "19"}, {36, "5000.00"},
                      {37, "1000.00"}, {42, "19"}, {47, "285.00"}, {48, "225.00"}, {66, "12345"}})
    pit38->T(p, w);
  pit38->TSub(22, 4, "2000.00");
  for (auto _ : stan) {
    pit38->Oblicz(0);
    benchmark::DoNotOptimize(pit38->W(51));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit38)->Unit(benchmark::kMicrosecond);

}  // namespace
