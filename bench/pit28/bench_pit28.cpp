// Recomputing a whole PIT-28 with its attachments (two PIT-28/B copies, a PIT/O and the
// PIT/D): what every edit of a field costs, since each change recomputes the whole form, and
// a whole recompute brings the PIT-28/B totals in.

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit28(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  z->lPit28[1] = true;
  z->nPit28Pit28B[1] = 2;
  z->nPit28PitO[1] = 1;
  z->lPitD = true;
  z->UstawPitDGdzie(1);
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit28 = z->ZnajdzFormularz(1, std::string("PIT28"));
  if (!pit28) {
    stan.SkipWithError("brak PIT-28");
    return;
  }
  // Revenue at three rates, rental, art. 17 revenue, contributions, increases and advances.
  for (auto [pozycja, kwota] : {std::pair{26, "40000.00"}, std::pair{31, "120000.00"}, std::pair{34, "35000.00"},
                                std::pair{46, "24000.00"}, std::pair{73, "8000.00"}, std::pair{98, "16000.00"},
                                std::pair{105, "9000.00"}, std::pair{145, "1200.00"}, std::pair{236, "15000.00"}})
    pit28->T(pozycja, kwota);
  pit28->T(253, "123");
  for (int nr : {1, 2})
    if (qv::FormularzDane* b = z->ZnajdzFormularz(1, std::string("PIT28B"), nr)) {
      b->TSub(9, 1, "50");
      b->TSub(19, 1, "30000");
      b->TSub(38, 1, "15000");
      b->Oblicz();
    }
  for (auto _ : stan) {
    pit28->Oblicz(0);
    benchmark::DoNotOptimize(pit28->W(232));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit28)->Unit(benchmark::kMicrosecond);

}  // namespace
