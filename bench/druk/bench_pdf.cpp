// The unattended print of the couple's sample (`qv2025 -pdf`) against Qt's own floor: a bare Qt
// program writing as many PDF pages in the same font (podloga_pdf). Both run as processes, one
// after the other in every iteration, so the ratio printed ("krotnosc") comes from one run on
// the same machine load (the medians of the runs). The goal is under 1.5 times the floor.
// Beside it, every sample's print, and the unattended print of a couple's PIT-37 with N copies
// of PIT/O, with the program's peak memory: its time must grow linearly with the pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/wspolne/Proces.h"
#include "bench/wspolne/ZestawPit36ZKopiamiPitZG.h"
#include "bench/wspolne/ZestawPit37ZKopiamiPitO.h"
#include "forms/set/Serializator.h"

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

// Every sample of examples/ printed in a fresh process, one benchmark per sample, as a user's
// script prints it: start-up, reading the set, opening each form, drawing and writing the PDF.
void BM_PdfProbki(benchmark::State& state) {
  static const std::vector<std::string> probki = [] {
    std::vector<std::string> p;
    for (const auto& e : std::filesystem::directory_iterator(QV_PRZYKLADY))
      if (e.path().extension() == ".pit") p.push_back(e.path().string());
    std::sort(p.begin(), p.end());
    return p;
  }();
  const auto nr = static_cast<std::size_t>(state.range(0));
  if (nr >= probki.size()) {
    state.SkipWithError("nie ma tylu próbek w examples/");
    return;
  }
  const qv::bench::FolderUruchomien folder;
  const std::string pdf = (folder.katalog() / "probka.pdf").string();
  state.SetLabel(std::filesystem::path(probki[nr]).stem().string());
  for (auto _ : state)
    if (qv::bench::Uruchom({QV2025_PLIK, "-pdf", pdf, probki[nr]}) < 0) {
      state.SkipWithError("qv2025 -pdf failed");
      return;
    }
}
BENCHMARK(BM_PdfProbki)->DenseRange(0, QV_LICZBA_PRZYKLADOW - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One set printed unattended in every iteration, in a process of its own; "alokacje" counts the
// allocations of one print, in a run of its own after the timed ones. `wystawcyUpo`: the trusted
// issuers of receipts the program's settings name ("": none).
void WydrukZAlokacjami(benchmark::State& state, const std::string& zestaw, const std::string& wystawcyUpo = "") {
  const qv::bench::FolderUruchomien folder;
  if (!wystawcyUpo.empty()) {
    std::filesystem::create_directories(folder.katalog() / "cfg" / "yearender2025");
    std::ofstream(folder.katalog() / "cfg" / "yearender2025" / "Opcje.ini") << "[Bramka]\nWystawcyUPO=" << wystawcyUpo << "\n";
  }
  const std::string pdf = (folder.katalog() / "wydruk.pdf").string();
  for (auto _ : state)
    if (qv::bench::Uruchom({QV2025_PLIK, "-pdf", pdf, zestaw}) < 0) {
      state.SkipWithError("qv2025 -pdf failed");
      return;
    }
  const long long alokacje = qv::bench::AlokacjeUruchomienia({QV2025_PLIK, "-pdf", pdf, zestaw}, folder.katalog());
  if (alokacje < 0) {
    state.SkipWithError("nie policzono alokacji wydruku");
    return;
  }
  state.counters["alokacje"] = static_cast<double>(alokacje);
}

// A set holding a sent e-declaration with its receipt (UPO), printed as the user's script
// prints it: the receipt is read, judged and printed, and none of it is sent or signed.
// Its receipt is not signed, so it confirms nothing and the print's end checks the PIT-38
// document against its official schema.
void BM_PdfZPotwierdzeniemUPO(benchmark::State& state) { WydrukZAlokacjami(state, QV_ZESTAW_Z_UPO); }
BENCHMARK(BM_PdfZPotwierdzeniemUPO)->Unit(benchmark::kMillisecond)->UseRealTime();

// A PIT-38 signed with a certificate, sent and confirmed by a receipt signed by a certificate of
// the issuer the settings trust (made by a test against the gateway stand-in): the receipt's
// signature and issuer are checked, and the document it confirms, which the forms build again,
// is not compiled against its schema.
void BM_PdfZZaufanymPotwierdzeniemUPO(benchmark::State& state) {
  WydrukZAlokacjami(state, QV_ZESTAW_Z_ZAUFANYM_UPO, QV_WYSTAWCY_UPO);
}
BENCHMARK(BM_PdfZZaufanymPotwierdzeniemUPO)->Unit(benchmark::kMillisecond)->UseRealTime();

// The business sample printed unattended: before its exit status the print builds every main
// return's e-declaration and checks it against its official schema, so the run compiles the
// PIT-36 schema with the schemas of all its attachments once. "alokacje" as above, libxml2's
// allocations of that compile included. Without the PIT-36 schema in the program's schema
// folder the print would check nothing, and the benchmark stops.
void BM_PdfPit36ZeSprawdzeniemSchematu(benchmark::State& state) {
  bool jestSchemat = false;
  std::error_code e;
  for (std::filesystem::directory_iterator it(QV_KATALOG_EDEKLARACJI, e), koniec; !e && it != koniec; it.increment(e)) {
    const std::string n = it->path().filename().string();
    jestSchemat = jestSchemat || (n.rfind("PIT-36(", 0) == 0 && it->path().extension() == ".xsd");
  }
  if (!jestSchemat) {
    state.SkipWithError("brak schematu PIT-36 w " QV_KATALOG_EDEKLARACJI ": wydruk nie sprawdzałby e-deklaracji");
    return;
  }
  WydrukZAlokacjami(state, QV_PROBKA_PIT36);
}
BENCHMARK(BM_PdfPit36ZeSprawdzeniemSchematu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The set is built and saved once; every iteration prints it in a process of its own.
// "szczyt_MiB" is the largest peak resident memory of the runs.
void BM_PdfKopiiPitO(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  const std::string plik = (folder.katalog() / "kopie.pit").string();
  const std::string pdf = (folder.katalog() / "kopie.pdf").string();
  {
    qv::FormularzDane* pit37 = nullptr;
    std::shared_ptr<qv::FormularzZestawienie> z =
        qv::bench::ZestawPit37ZKopiamiPitO(state, static_cast<int>(state.range(0)), pit37);
    if (!z) return;
    pit37->T(52, "60000.00");
    pit37->T(89, "48000.00");
    qv::Serializator ser;
    ser.UstawZestawienie(z);
    if (!ser.Zapisz(plik, true)) {
      state.SkipWithError("nie udało się zapisać zestawu");
      return;
    }
  }
  long szczyt = 0;
  for (auto _ : state) {
    long kib = 0;
    if (qv::bench::Uruchom({QV2025_PLIK, "-pdf", pdf, plik}, &kib) < 0) {
      state.SkipWithError("qv2025 -pdf failed");
      return;
    }
    szczyt = std::max(szczyt, kib);
  }
  state.counters["szczyt_MiB"] = static_cast<double>(szczyt) / 1024.0;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PdfKopiiPitO)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same for a PIT-36 with N copies of PIT/ZG: the print computes the set once, and opening
// each copy to print it recomputes neither the copy nor the PIT-36 that reads every copy, so
// the cost grows linearly with N (goal: O(N)).
void BM_PdfKopiiPitZG(benchmark::State& state) {
  const qv::bench::FolderUruchomien folder;
  const std::string plik = (folder.katalog() / "kopie.pit").string();
  const std::string pdf = (folder.katalog() / "kopie.pdf").string();
  {
    qv::FormularzDane* pit36 = nullptr;
    std::shared_ptr<qv::FormularzZestawienie> z =
        qv::bench::ZestawPit36ZKopiamiPitZG(state, static_cast<int>(state.range(0)), pit36);
    if (!z) return;
    qv::Serializator ser;
    ser.UstawZestawienie(z);
    if (!ser.Zapisz(plik, true)) {
      state.SkipWithError("nie udało się zapisać zestawu");
      return;
    }
  }
  for (auto _ : state) {
    if (qv::bench::Uruchom({QV2025_PLIK, "-pdf", pdf, plik}) < 0) {
      state.SkipWithError("qv2025 -pdf failed");
      return;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PdfKopiiPitZG)
    ->Arg(50)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
