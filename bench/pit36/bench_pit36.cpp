// Recomputing a whole joint PIT-36 with its attachments (a PIT/O and the PIT/D): what every
// edit of a field costs, since each change recomputes the whole form. Goal: under 300 µs.

#include <benchmark/benchmark.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/ui/Komunikaty.h"

namespace {

void PrzeliczeniePit36(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  if (!qv::RejestrModulow::Instancja().Znajdz("PIT36")) qv::RejestrModulow::Instancja().Zarejestruj(qv::ModulPit36());
  qv::ZarejestrujModulyProgramu();
  qv::USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->nOpcjaWspolnegoRozliczania = qv::Liczba(1);
  z->lPit36[1] = true;
  z->nPit36PitO[1] = 1;
  z->lPitD = true;
  z->UstawPitDGdzie(2);
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    return;
  }
  qv::FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"));
  if (!pit36) {
    stan.SkipWithError("brak PIT-36");
    return;
  }
  // Income of both spouses from several sources, costs, contributions and advances.
  for (auto [pozycja, kwota] : {std::pair{77, "84000.00"}, std::pair{78, "3000.00"}, std::pair{81, "6300.00"},
                                std::pair{98, "20000.00"}, std::pair{99, "4000.00"}, std::pair{139, "56000.00"},
                                std::pair{140, "3000.00"}, std::pair{143, "4100.00"}, std::pair{124, "1500.00"}})
    pit36->T(pozycja, kwota);
  pit36->TSub(208, 2, "5100.00");
  pit36->TSub(209, 2, "4300.00");
  for (auto _ : stan) {
    pit36->Oblicz(0);
    benchmark::DoNotOptimize(pit36->W(306));
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePit36)->Unit(benchmark::kMicrosecond);

}  // namespace
