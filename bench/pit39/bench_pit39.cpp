// Recomputing a whole PIT-39: what every edit of one of its fields costs, since each change
// recomputes the whole form (the identification taken from the personal data, the section C
// lines, the tax, the flat-rate taxes, the 1.5 % request).

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/RokPodatkowy.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit39(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  z->cRok = std::string(qv::kRokPodatkowyTekst);
  z->lPit39[1] = true;
  z->DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Nowak";
  z->DaneOsobowe(1, qv::DanaOsoby::NIP) = "5260250274";
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit39 = z->ZnajdzFormularz(1, std::string("PIT39"));
  if (!pit39) {
    stan.SkipWithError("brak PIT-39");
    return;
  }
  pit39->TSub(20, 2, "450000.00");
  pit39->TSub(21, 2, "320000.00");
  pit39->T(25, "50000.00");
  pit39->T(28, "1000.40");
  pit39->T(31, "300.00");
  pit39->T(32, "45.00");
  pit39->T(48, "0000012345");
  for (auto _ : stan) {
    pit39->Oblicz(0);
    benchmark::DoNotOptimize(pit39->W(34));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit39)->Unit(benchmark::kMicrosecond);

}  // namespace
