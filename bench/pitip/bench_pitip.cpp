// Recomputing a whole joint PIT-36 set with both spouses' PIT/IP copies and the taxpayer's PIT/B:
// every copy once in its own turn and once for the return that asks for its tax, and the return
// once for each copy that recomputes it. Also the copy alone, as after its inputs changed: the
// copy and its return.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/RokPodatkowy.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace {

std::unique_ptr<qv::FormularzZestawienie> Zestaw() {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::ZarejestrujModulyProgramu();
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit36[1] = true;
  z->nPit36PitB[1] = 1;
  z->lPit36PitIP[1] = z->lPit36PitIP[2] = true;
  z->cRok = std::string(qv::kRokPodatkowyTekst);
  if (!z->StworzFormularze()) return nullptr;
  if (qv::FormularzDane* b = z->ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36"))) {
    b->T(7, "60000.00");
    b->T(8, "20000.00");
  }
  for (int o = 1; o <= 2; ++o)
    if (qv::FormularzDane* ip = z->ZnajdzFormularz(o, std::string("PITIP"), 1, std::string("PIT36"))) {
      ip->T(16, "200000.00");
      ip->T(17, "40000.00");
      ip->T(18, "160000.00");
      ip->T(20, "160000.40");
      ip->T(36, "1200.00");
      ip->T(43, "100.00");
    }
  return z;
}

void PrzeliczenieZestawuZPitIP(benchmark::State& stan) {
  auto z = Zestaw();
  if (!z) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  for (auto _ : stan) {
    z->ObliczWszystko(1);
    benchmark::DoNotOptimize(pit36->W(429));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieZestawuZPitIP)->Unit(benchmark::kMicrosecond);

void PrzeliczenieKopiiPitIP(benchmark::State& stan) {
  auto z = Zestaw();
  if (!z) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* ip = z->ZnajdzFormularz(2, std::string("PITIP"), 1, std::string("PIT36"));
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  for (auto _ : stan) {
    ip->Oblicz();
    benchmark::DoNotOptimize(pit36->W(430));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczenieKopiiPitIP)->Unit(benchmark::kMicrosecond);

}  // namespace
