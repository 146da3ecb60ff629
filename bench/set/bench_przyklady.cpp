// The real sample sets of examples/ opened from the disk and saved to it, as the program does
// it: the set file read, decoded and imported, its forms recomputed by the program's own form
// modules (the form window stood in by a launcher that opens nothing); the save written whole
// and flushed to the disk. One benchmark per sample, the file's size as a counter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/wspolne/ModulyBezOkna.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

const char* const kPrzyklady[] = {"pit37-jedna-osoba.pit", "pit37-malzonkowie.pit", "pit37-ulga-odsetkowa.pit",
                                  "pit37-korekta.pit", "pit28-ryczalt.pit", "dsf1-danina.pit"};

// The program's modules, each launcher opening nothing (there is no form window here), and a
// temporary folder standing in for the user's own (the list of recent files goes there).
const fs::path& Przygotuj() {
  static const fs::path katalog = [] {
    std::string wzor = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
    fs::path k = ::mkdtemp(wzor.data());
    ::setenv("XDG_DATA_HOME", (k / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (k / "cfg").c_str(), 1);
    return k;
  }();
  ResetujStanPubliczny();
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  bench::ZarejestrujModulyBezOkna();
  return katalog;
}

std::string Przyklad(const char* plik) { return (fs::path(QV_KATALOG_PRZYKLADOW) / plik).string(); }

void OtwarciePrzykladu(benchmark::State& s) {
  Przygotuj();
  const std::string plik = Przyklad(kPrzyklady[s.range(0)]);
  s.SetLabel(kPrzyklady[s.range(0)]);
  s.counters["bajty"] = static_cast<double>(fs::file_size(plik));
  for (auto _ : s) {
    Serializator ser;
    if (!ser.Otworz(plik)) {
      s.SkipWithError("nie udało się otworzyć przykładu");
      break;
    }
    ser.zestawienie()->ObliczWszystko();
    benchmark::DoNotOptimize(ser.zestawienie());
  }
  STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(OtwarciePrzykladu)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The whole-set recompute alone (three passes, as after opening) of each sample, opened once.
void PrzeliczeniePrzykladu(benchmark::State& s) {
  Przygotuj();
  s.SetLabel(kPrzyklady[s.range(0)]);
  Serializator ser;
  if (!ser.Otworz(Przyklad(kPrzyklady[s.range(0)]))) {
    s.SkipWithError("nie udało się otworzyć przykładu");
    return;
  }
  for (auto _ : s) {
    ser.zestawienie()->ObliczWszystko();
    benchmark::DoNotOptimize(ser.zestawienie());
  }
  STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(PrzeliczeniePrzykladu)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void ZapisPrzykladu(benchmark::State& s) {
  const fs::path& katalog = Przygotuj();
  const std::string plik = Przyklad(kPrzyklady[s.range(0)]);
  s.SetLabel(kPrzyklady[s.range(0)]);
  Serializator ser;
  if (!ser.Otworz(plik)) {
    s.SkipWithError("nie udało się otworzyć przykładu");
    return;
  }
  const std::string cel = (katalog / kPrzyklady[s.range(0)]).string();
  for (auto _ : s) {
    if (!ser.Zapisz(cel, true)) {
      s.SkipWithError("nie udało się zapisać zestawu");
      break;
    }
  }
  s.counters["bajty"] = static_cast<double>(fs::file_size(cel));
  STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(ZapisPrzykladu)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
