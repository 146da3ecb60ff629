// A sample set of examples/ opened once in a program that has read no set before, as the user
// pays for it: the first reading makes the amount-field rules of the forms the file holds,
// which every later reading in the same program finds made. Every iteration forks a process of
// its own from this one, which registers the program's modules and never reads a set itself;
// the child opens the sample (read from the disk, decoded, imported, every amount checked) and
// recomputes the set, as the program does after opening it, and ends. The time includes the
// fork; the instructions of the reading alone are Serializator::Otworz in the child.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/wspolne/ModulyBezOkna.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

const char* const kPrzyklady[] = {"pit37-jedna-osoba.pit", "pit37-malzonkowie.pit", "pit37-ulga-odsetkowa.pit",
                                  "pit37-korekta.pit", "pit28-ryczalt.pit", "dsf1-danina.pit"};

void Przygotuj() {
  static const bool raz = [] {
    std::string wzor = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
    const fs::path k = ::mkdtemp(wzor.data());
    ::setenv("XDG_DATA_HOME", (k / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (k / "cfg").c_str(), 1);
    ResetujStanPubliczny();
    UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
    bench::ZarejestrujModulyBezOkna();
    return true;
  }();
  (void)raz;
}

void PierwszeOtwarciePrzykladu(benchmark::State& s) {
  Przygotuj();
  const std::string plik = (fs::path(QV_KATALOG_PRZYKLADOW) / kPrzyklady[s.range(0)]).string();
  s.SetLabel(kPrzyklady[s.range(0)]);
  s.counters["bajty"] = static_cast<double>(fs::file_size(plik));
  for (auto _ : s) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      Serializator ser;
      const bool otwarty = ser.Otworz(plik);
      if (otwarty) ser.zestawienie()->ObliczWszystko();
      std::_Exit(otwarty ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      s.SkipWithError("nie udało się otworzyć przykładu w nowym procesie");
      break;
    }
  }
}
BENCHMARK(PierwszeOtwarciePrzykladu)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
