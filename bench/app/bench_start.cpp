// Start-up of the whole program to its first shown window, against Qt's own floor: a bare Qt
// program showing one empty window (podloga_okna). On Qt's offscreen platform both show their
// window and close it as soon as the event loop runs, so one run of a process is start-up, the
// first shown window and a plain shutdown. They run one after the other in every iteration, so
// the ratio printed ("krotnosc", goal under 1.5) comes from one run on the same machine load.
//
// The first open of a set in a fresh process, with its form window: the program started with
// the couple's sample against the program started bare, in the same run; the difference is
// what opening the set cold adds ("otwarcie_ms", goal under 10 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/wspolne/Proces.h"

namespace {

using qv::bench::Uruchom;

void BM_StartWzgledemOknaQt(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  double sNasz = 0, sPodloga = 0;
  for (auto _ : state) {
    const double a = Uruchom({QV2025_PLIK});
    const double b = Uruchom({QV_PODLOGA_OKNA_PLIK});
    if (a < 0 || b < 0) {
      state.SkipWithError(a < 0 ? "qv2025 failed" : "podloga_okna failed");
      return;
    }
    sNasz += a;
    sPodloga += b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["qv2025_ms"] = 1000 * sNasz / n;
  state.counters["podloga_ms"] = 1000 * sPodloga / n;
  state.counters["krotnosc"] = sNasz / sPodloga;
}
BENCHMARK(BM_StartWzgledemOknaQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_PierwszeOtwarcieZestawu(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  // The first start writes the desktop entry and the file type: done before, as a user's
  // later starts find them.
  if (Uruchom({QV2025_PLIK}) < 0) {
    state.SkipWithError("qv2025 failed");
    return;
  }
  double sZZestawem = 0, sBez = 0;
  for (auto _ : state) {
    const double a = Uruchom({QV2025_PLIK, QV_PROBKA_PARY});
    const double b = Uruchom({QV2025_PLIK});
    if (a < 0 || b < 0) {
      state.SkipWithError("qv2025 failed");
      return;
    }
    sZZestawem += a;
    sBez += b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["z_zestawem_ms"] = 1000 * sZZestawem / n;
  state.counters["bez_ms"] = 1000 * sBez / n;
  state.counters["otwarcie_ms"] = 1000 * (sZZestawem - sBez) / n;
}
BENCHMARK(BM_PierwszeOtwarcieZestawu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
