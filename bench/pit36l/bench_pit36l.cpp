// Recomputing a whole PIT-36L: what every edit of one of its fields costs, since each change
// recomputes the whole form with the attachments it reads (three PIT/B copies summed into copy
// 1, a PIT/ZG copy and its credit for tax paid abroad, a PIT/O).

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/RokPodatkowy.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit36L(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  z->cRok = std::string(qv::kRokPodatkowyTekst);
  z->lPit36L[1] = true;
  z->nPit36LPitB[1] = 3;
  z->nPit36LPitO[1] = 1;
  z->nPitZG[1] = 1;
  z->DaneOsobowe(1, qv::DanaOsoby::Nazwisko) = "Nowak";
  z->DaneOsobowe(1, qv::DanaOsoby::NIP) = "5260250274";
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit36l = z->ZnajdzFormularz(1, std::string("PIT36L"));
  qv::FormularzDane* zg = z->ZnajdzFormularz(1, std::string("PITZG"), 1);
  if (!pit36l || !zg) {
    stan.SkipWithError("brak PIT-36L albo PIT/ZG");
    return;
  }
  for (int k = 1; k <= 3; ++k)
    if (qv::FormularzDane* b = z->ZnajdzFormularz(1, std::string("PITB"), k, std::string("PIT36L"))) {
      b->T(7, "100000.00");
      b->T(8, "35000.00");
    }
  zg->T(6, "Niemcy");
  zg->TSub(27, 2, "15000.00");
  zg->TSub(27, 3, "5000.00");
  zg->T(28, "1000.00");
  pit36l->T(40, "12000.00");
  pit36l->T(41, "9000.00");
  pit36l->T(85, "4000");
  pit36l->T(172, "0000012345");
  z->ObliczWszystko(1);
  for (auto _ : stan) {
    pit36l->Oblicz(0);
    benchmark::DoNotOptimize(pit36l->W(145));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit36L)->Unit(benchmark::kMicrosecond);

}  // namespace
