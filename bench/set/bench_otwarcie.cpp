// A set opened once in a program that has read no set before, as the user pays for it: the
// first reading makes the amount-field rules of the forms the file holds, which every later
// reading in the same program finds made. Every sample of examples/, and sets made for the
// benchmark: a couple's PIT-37 with 20 children, and with 200 copies of PIT/O. Every iteration
// forks a process of its own from this one, which registers the program's modules and never
// reads a set itself; the child opens the set (read from the disk, decoded, imported, every
// amount checked, and recomputed as a whole, as the opening does before its first form is
// shown) and ends. The time includes the fork; "alokacje" counts the child's allocations in
// opening, and its instructions are Serializator::Otworz in the child (the recompute within
// it is FormularzZestawienie::ObliczPoOtwarciu).
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/wspolne/Alokacje.h"
#include "bench/wspolne/ModulyBezOkna.h"
#include "bench/wspolne/ZestawPit37ZKopiamiPitO.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

fs::path Katalog() {
  static const fs::path k = [] {
    std::string wzor = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
    return fs::path(::mkdtemp(wzor.data()));
  }();
  return k;
}

void Przygotuj() {
  static const bool raz = [] {
    const fs::path k = Katalog();
    ::setenv("XDG_DATA_HOME", (k / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (k / "cfg").c_str(), 1);
    ResetujStanPubliczny();
    UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
    bench::ZarejestrujModulyBezOkna();
    return true;
  }();
  (void)raz;
}

// A counter the forked child writes and this process reads.
long long* WspolnyLicznik() {
  static long long* const l = [] {
    void* p = ::mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<long long*>(p);
  }();
  return l;
}

// Runs `f` in a forked child, which ends with its result; whether it gave true.
template <class F>
bool WProcesie(F&& f) {
  const pid_t pid = ::fork();
  if (pid == 0) std::_Exit(f() ? 0 : 1);
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The couple's PIT-37 with `dzieci` children and `kopiePitO` copies of PIT/O, saved once (in a
// process of its own, so that this one has made nothing a reading would make); its path, or ""
// when it could not be made.
std::string ZestawDoOtwarcia(benchmark::State& s, int kopiePitO, int dzieci) {
  const fs::path plik = Katalog() / ("pit37-" + std::to_string(kopiePitO) + "-pito-" + std::to_string(dzieci) + "-dzieci.pit");
  if (fs::exists(plik)) return plik.string();
  const bool zapisany = WProcesie([&] {
    FormularzDane* pit37 = nullptr;
    std::shared_ptr<FormularzZestawienie> z = bench::ZestawPit37ZKopiamiPitO(s, kopiePitO, pit37, dzieci);
    if (!z) return false;
    for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{53, "3000.00"}, std::pair{89, "48000.00"},
                                  std::pair{90, "3000.00"}})
      pit37->T(pozycja, kwota);
    z->ObliczWszystko();
    Serializator ser;
    ser.UstawZestawienie(z);
    return ser.Zapisz(plik.string(), true);
  });
  return zapisany ? plik.string() : std::string();
}

void Otwarcie(benchmark::State& s, const std::string& plik) {
  Przygotuj();
  long long* licznik = WspolnyLicznik();
  if (plik.empty() || !licznik) {
    s.SkipWithError("nie udało się przygotować zestawu");
    return;
  }
  s.SetLabel(fs::path(plik).filename().string());
  s.counters["bajty"] = static_cast<double>(fs::file_size(plik));
  long long alokacje = 0;
  for (auto _ : s) {
    const bool otwarty = WProcesie([&] {
      const long long przed = bench::LiczbaAlokacji();
      Serializator ser;
      const bool ok = ser.Otworz(plik);
      *licznik = bench::LiczbaAlokacji() - przed;
      return ok;
    });
    if (!otwarty) {
      s.SkipWithError("nie udało się otworzyć zestawu w nowym procesie");
      return;
    }
    alokacje += *licznik;
  }
  s.counters["alokacje"] = static_cast<double>(alokacje) / static_cast<double>(s.iterations());
}

const std::vector<std::string>& Przyklady() {
  static const std::vector<std::string> p = [] {
    std::vector<std::string> w;
    for (const auto& e : fs::directory_iterator(QV_KATALOG_PRZYKLADOW))
      if (e.path().extension() == ".pit") w.push_back(e.path().string());
    std::sort(w.begin(), w.end());
    return w;
  }();
  return p;
}

void PierwszeOtwarciePrzykladu(benchmark::State& s) {
  const auto nr = static_cast<std::size_t>(s.range(0));
  if (nr >= Przyklady().size()) {
    s.SkipWithError("nie ma tylu przykładów w examples/");
    return;
  }
  Otwarcie(s, Przyklady()[nr]);
}
BENCHMARK(PierwszeOtwarciePrzykladu)->DenseRange(0, QV_LICZBA_PRZYKLADOW - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sets made here: N children on one PIT/O, and N copies of PIT/O with one child.
void PierwszeOtwarcieZDziecmi(benchmark::State& s) {
  Przygotuj();
  Otwarcie(s, ZestawDoOtwarcia(s, 1, static_cast<int>(s.range(0))));
}
BENCHMARK(PierwszeOtwarcieZDziecmi)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void PierwszeOtwarcieZKopiamiPitO(benchmark::State& s) {
  Przygotuj();
  Otwarcie(s, ZestawDoOtwarcia(s, static_cast<int>(s.range(0)), 1));
}
BENCHMARK(PierwszeOtwarcieZKopiamiPitO)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
