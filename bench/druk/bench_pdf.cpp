// The unattended print of the couple's sample (`qv2025 -pdf`) against Qt's own floor: a bare Qt
// program writing as many PDF pages in the same font (podloga_pdf). Both run as processes, one
// after the other in every iteration, so the ratio printed ("krotnosc") comes from one run on
// the same machine load. The goal is under 1.5 times the floor.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/wspolne/Proces.h"

namespace {

using qv::bench::Uruchom;

void BM_PdfParyWzgledemPodlogiQt(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  const std::string nasz = (folder.katalog() / "para.pdf").string();
  const std::string podloga = (folder.katalog() / "podloga.pdf").string();
  double sNasz = 0, sPodloga = 0;
  for (auto _ : state) {
    const double a = Uruchom({QV2025_PLIK, "-pdf", nasz, QV_PROBKA_PARY});
    const double b = Uruchom({QV_PODLOGA_PLIK, podloga, std::to_string(QV_STRON_PROBKI)});
    if (a < 0 || b < 0) {
      state.SkipWithError(a < 0 ? "qv2025 -pdf failed" : "podloga_pdf failed");
      break;
    }
    sNasz += a;
    sPodloga += b;
  }
  if (state.iterations() > 0 && sPodloga > 0) {
    state.counters["qv2025_s"] = sNasz / static_cast<double>(state.iterations());
    state.counters["podloga_s"] = sPodloga / static_cast<double>(state.iterations());
    state.counters["krotnosc"] = sNasz / sPodloga;
  }
}
BENCHMARK(BM_PdfParyWzgledemPodlogiQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
