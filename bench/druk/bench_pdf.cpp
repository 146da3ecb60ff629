// The unattended print of the couple's sample (`qv2025 -pdf`) against Qt's own floor: a bare Qt
// program writing as many PDF pages in the same font (podloga_pdf). Both run as processes, one
// after the other in every iteration, so the ratio printed ("krotnosc") comes from one run on
// the same machine load. The goal is under 1.5 times the floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Seconds the process took, or a negative number when it failed.
double Uruchom(std::vector<std::string> argumenty) {
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int blad = ::posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&akcje);
  if (blad != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? t.count() : -1;
}

void BM_PdfParyWzgledemPodlogiQt(benchmark::State& state) {
  std::string wzor = (fs::temp_directory_path() / "qvbenchpdfXXXXXX").string();
  const fs::path katalog = ::mkdtemp(wzor.data());
  ::setenv("XDG_CONFIG_HOME", (katalog / "cfg").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (katalog / "data").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string nasz = (katalog / "para.pdf").string();
  const std::string podloga = (katalog / "podloga.pdf").string();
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
  fs::remove_all(katalog);
}
BENCHMARK(BM_PdfParyWzgledemPodlogiQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
