// Start-up of the whole program to its first shown window, against Qt's own floor: a bare Qt
// program showing one empty window (podloga_okna). On Qt's offscreen platform both show their
// window and close it as soon as the event loop runs, so one run of a process is start-up, the
// first shown window and a plain shutdown. They run one after the other in every iteration, so
// the ratio printed ("krotnosc", goal under 1.5) comes from one run on the same machine load
// (the medians of the runs). Beside the times, the allocations of one start of each
// ("qv2025_alokacje", "podloga_alokacje"), counted in a run of its own after the timed ones.
//
// The first open of a set in a fresh process, with its form window: the program started with
// the couple's sample against the program started bare, in the same run; the difference is
// what opening the set cold adds ("otwarcie_ms", goal under 10 ms); likewise the PIT-36L and
// PIT-38 samples.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/wspolne/Proces.h"

namespace {

using qv::bench::NaPrzemian;
using qv::bench::Uruchom;

void BM_StartWzgledemOknaQt(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  const auto t = NaPrzemian(state, {QV2025_PLIK}, {QV_PODLOGA_OKNA_PLIK}, "qv2025 failed", "podloga_okna failed");
  if (!t) return;
  state.counters["qv2025_ms"] = 1000 * t->first;
  state.counters["podloga_ms"] = 1000 * t->second;
  state.counters["krotnosc"] = t->first / t->second;
  const long long nasze = qv::bench::AlokacjeUruchomienia({QV2025_PLIK}, folder.katalog());
  const long long podlogi = qv::bench::AlokacjeUruchomienia({QV_PODLOGA_OKNA_PLIK}, folder.katalog());
  if (nasze < 0 || podlogi < 0) {
    state.SkipWithError("nie policzono alokacji startu");
    return;
  }
  state.counters["qv2025_alokacje"] = static_cast<double>(nasze);
  state.counters["podloga_alokacje"] = static_cast<double>(podlogi);
}
BENCHMARK(BM_StartWzgledemOknaQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_PierwszeOtwarcieZestawu(benchmark::State& state, const char* probka) {
  const qv::bench::FolderUruchomien folder;
  // The first start writes the desktop entry and the file type: done before, as a user's
  // later starts find them.
  if (Uruchom({QV2025_PLIK}) < 0) {
    state.SkipWithError("qv2025 failed");
    return;
  }
  const auto t = NaPrzemian(state, {QV2025_PLIK, probka}, {QV2025_PLIK}, "qv2025 failed", "qv2025 failed");
  if (!t) return;
  state.counters["z_zestawem_ms"] = 1000 * t->first;
  state.counters["bez_ms"] = 1000 * t->second;
  state.counters["otwarcie_ms"] = 1000 * (t->first - t->second);
}
// The couple's sample; PIT-36L (its tax office) and PIT-38 (its office and its PIT/ZG's
// country), whose first opening reads the dictionaries.
BENCHMARK_CAPTURE(BM_PierwszeOtwarcieZestawu, para, QV_PROBKA_PARY)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_PierwszeOtwarcieZestawu, pit36l, QV_PRZYKLADY "/pit36l-liniowy.pit")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_PierwszeOtwarcieZestawu, pit38, QV_PRZYKLADY "/pit38-akcje-dywidendy.pit")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
