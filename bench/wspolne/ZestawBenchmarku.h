#pragma once
// The set a recompute benchmark times: the program's modules (PIT-36 among them), messages
// answered without a window, `sklada` persons for 2025 with the forms `sklad` marks, composed
// and made the active set. Empty, with the benchmark told why, when it cannot be composed.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/core/RokPodatkowy.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv::bench {

inline std::unique_ptr<FormularzZestawienie> ZestawDoPrzeliczenia(benchmark::State& stan, int sklada,
                                                                   const std::function<void(FormularzZestawienie&)>& sklad) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  ZarejestrujModulyProgramu();
  if (!RejestrModulow::Instancja().Znajdz("PIT36")) RejestrModulow::Instancja().Zarejestruj(ModulPit36());
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(sklada);
  z->cRok = std::string(qv::kRokPodatkowyTekst);
  sklad(*z);
  if (!z->StworzFormularze()) {
    stan.SkipWithError("nie udało się złożyć zestawu");
    STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  return z;
}

}  // namespace qv::bench
