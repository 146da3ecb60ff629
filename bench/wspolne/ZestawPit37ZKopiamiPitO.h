#pragma once
// A couple's PIT-37 set with its PIT/D and `kopiePitO` copies of PIT/O, a daughter whom both
// parents claim every month, made the active set: what the PIT-37 benchmarks compute and what
// the PIT/O print benchmark prints. nullptr (the benchmark skipped with the reason) when it
// cannot be made.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv::bench {

inline std::unique_ptr<FormularzZestawienie> ZestawPit37ZKopiamiPitO(benchmark::State& stan, int kopiePitO,
                                                                     FormularzDane*& pit37) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  ZarejestrujModulyProgramu();
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = kopiePitO;
  z->lPitD = true;
  z->UstawPitDKogo(1);
  z->UstawPitDGdzie(3);
  z->UstalLiczbeDzieci(1);
  z->aDzieci[0].imie = "Zofia";
  z->aDzieci[0].nazwisko = "Wójcik";
  z->aDzieci[0].pesel = "17280913629";
  z->aDzieci[0].dataUrodzenia = "09082017";
  pit37 = z->StworzFormularze() ? z->ZnajdzFormularz(1, std::string("PIT37")) : nullptr;
  if (pit37 == nullptr) {
    stan.SkipWithError("nie udało się złożyć zestawu z PIT-37");
    STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  return z;
}

}  // namespace qv::bench
