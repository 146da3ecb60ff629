#pragma once
// A taxpayer's PIT-36 of 84 000 and a PIT-38 with `kopie` copies of PIT/ZG (Germany), every
// fourth tied to the PIT-38 and the rest to the PIT-36, made the active set: what the PIT/ZG
// benchmarks compute and what the PIT/ZG print benchmark prints, its filer the tests' Nowak.
// nullptr (the benchmark skipped with the reason) when it cannot be made.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::bench {

inline std::unique_ptr<FormularzZestawienie> ZestawPit36ZKopiamiPitZG(benchmark::State& stan, int kopie,
                                                                      FormularzDane*& pit36) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  ZarejestrujModulyProgramu();
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  // The PIT-38 takes the copies tied to it: a copy filled for a return the set lacks would be
  // taken by none, and its print would not be the whole set.
  z->lPit36[1] = z->lPit38[1] = true;
  z->nPitZG[1] = kopie;
  // A filer the e-declarations can name: the print checks each return's document against its
  // schema, and a set without one would be a set of documents the schema refuses.
  test::WpiszNowakow(*z);
  pit36 = z->StworzFormularze() ? z->ZnajdzFormularz(1, std::string("PIT36")) : nullptr;
  if (pit36 == nullptr) {
    stan.SkipWithError("nie udało się złożyć zestawu z PIT-36");
    STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  pit36->T(77, "84000.00");
  for (int nr = 1; nr <= kopie; ++nr) {
    FormularzDane* k = z->ZnajdzFormularz(1, std::string("PITZG"), nr);
    if (!k) continue;
    k->T(6, "Niemcy");
    if (nr % 4 == 0) {
      k->TSub(29, 2, "1000.00");
      k->TSub(29, 3, "300.00");
    } else {
      k->T(8, "1200.00");
      k->T(9, "400.00");
      k->T(10, "100.00");
    }
  }
  return z;
}

}  // namespace qv::bench
