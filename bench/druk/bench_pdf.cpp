// The unattended print of the couple's sample (`qv2025 -pdf`) against Qt's own floor: a bare Qt
// program writing as many PDF pages in the same font (podloga_pdf). Both run as processes, one
// after the other in every iteration, so the ratio printed ("krotnosc") comes from one run on
// the same machine load (the medians of the runs). The goal is under 1.5 times the floor.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/wspolne/Proces.h"

namespace {


void BM_PdfParyWzgledemPodlogiQt(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  const std::string nasz = (folder.katalog() / "para.pdf").string();
  const std::string podloga = (folder.katalog() / "podloga.pdf").string();
  const auto t = qv::bench::NaPrzemian(state, {QV2025_PLIK, "-pdf", nasz, QV_PROBKA_PARY},
                                       {QV_PODLOGA_PLIK, podloga, std::to_string(QV_STRON_PROBKI)},
                                       "qv2025 -pdf failed", "podloga_pdf failed");
  if (!t) return;
  state.counters["qv2025_s"] = t->first;
  state.counters["podloga_s"] = t->second;
  state.counters["krotnosc"] = t->first / t->second;
}
BENCHMARK(BM_PdfParyWzgledemPodlogiQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
