// Reading a form amount from its text and rounding it: the step every recomputation repeats
// for each position it reads.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Liczba.h"

namespace {

const std::vector<std::string> kKwoty = {"123456.78", "0.00", "-2.5", "98765432.10", "617.25",
                                         "  1000.50", "12", "7.125", "", "1e3"};

void CzytanieKwoty(benchmark::State& stan) {
  std::size_t i = 0;
  for (auto _ : stan) {
    benchmark::DoNotOptimize(qv::WartoscLiczbowa(kKwoty[i++ % kKwoty.size()]));
  }
}
BENCHMARK(CzytanieKwoty);

void CzytanieIZaokraglenie(benchmark::State& stan) {
  std::size_t i = 0;
  for (auto _ : stan) {
    qv::Liczba x = qv::WartoscLiczbowa(kKwoty[i++ % kKwoty.size()]);
    benchmark::DoNotOptimize(qv::ZAOKRAGLIJ(x, 0));
  }
}
BENCHMARK(CzytanieIZaokraglenie);

void PodatekZeSkali(benchmark::State& stan) {
  // A typical line of a calculation: amount times rate, less a constant, rounded and written.
  const qv::Liczba stawka = qv::Liczba::z("0.12"), kwotaZmniejszajaca(3600);
  std::size_t i = 0;
  for (auto _ : stan) {
    qv::Liczba podstawa = qv::WartoscLiczbowa(kKwoty[i++ % kKwoty.size()]);
    benchmark::DoNotOptimize(qv::STRTRIM(qv::ZAOKRAGLIJ(podstawa * stawka - kwotaZmniejszajaca, 2), {}, 2));
  }
}
BENCHMARK(PodatekZeSkali);

}  // namespace
