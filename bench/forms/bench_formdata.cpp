// Whole-form passes over a form the size of PIT-36 (558 positions): every position written and
// read back through the accessors, and the form's block written to and read from a value list.
// One iteration is one pass over the whole form.
#include <benchmark/benchmark.h>

#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/Wartosc.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace {

constexpr int kPozycji = 558;

void Zarejestruj() {
  static const bool raz = [] {
    qv::RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy("PIT36", [](qv::FormularzDane& fd) {
      fd.UstalLiczbePol(kPozycji);
      // Ten pages of about 56 fields; every tenth position has a second line.
      for (int p = 1; p <= kPozycji; ++p) {
        fd.DodajPole(p, 1 + (p - 1) / 56, 1 + (p - 1) % 56);
        if (p % 10 == 0) fd.DodajPole(p, 1, 1, 2, qv::kTylkoDane);
      }
    }));
    return true;
  }();
  (void)raz;
}

class Lista {
 public:
  void Zapisz(qv::Wartosc w) { v.push_back(std::move(w)); }
  qv::Wartosc Czytaj() { return k < v.size() ? v[k++] : (++k, qv::Wartosc()); }
  bool CzyCosDoCzytania() const { return k < v.size(); }
  std::vector<qv::Wartosc> v;
  std::size_t k = 0;
};

void BM_ZapisIOdczytWszystkichPozycji(benchmark::State& state) {
  Zarejestruj();
  qv::FormularzDane fd(nullptr, 1, "PIT36");
  const qv::Liczba kwota = qv::Liczba::z("1234.56");
  for (auto _ : state) {
    for (int p = 1; p <= kPozycji; ++p) fd.P(p, kwota + qv::Liczba(p));
    qv::Liczba suma;
    for (int p = 1; p <= kPozycji; ++p) suma += fd.W(p);
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(state.iterations() * kPozycji);
}
BENCHMARK(BM_ZapisIOdczytWszystkichPozycji);

void BM_EksportIImportBloku(benchmark::State& state) {
  Zarejestruj();
  qv::FormularzDane zrodlo(nullptr, 1, "PIT36");
  for (int p = 1; p <= kPozycji; ++p) zrodlo.P(p, qv::Liczba(p));
  qv::FormularzDane cel(nullptr, 1, "PIT36");
  for (auto _ : state) {
    Lista l;
    zrodlo.EksportujDo(l);
    cel.ImportujZ(l);
    benchmark::DoNotOptimize(l.k);
  }
  state.SetItemsProcessed(state.iterations() * kPozycji);
}
BENCHMARK(BM_EksportIImportBloku);

void BM_ZnajdzPolePoStronieIPolu(benchmark::State& state) {
  Zarejestruj();
  qv::FormularzDane fd(nullptr, 1, "PIT36");
  for (auto _ : state) {
    int suma = 0;
    for (int p = 1; p <= kPozycji; ++p) suma += fd.ZnajdzNrPola(1 + (p - 1) / 56, 1 + (p - 1) % 56);
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(state.iterations() * kPozycji);
}
BENCHMARK(BM_ZnajdzPolePoStronieIPolu);

}  // namespace
