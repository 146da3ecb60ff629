#pragma once
// A whole program run as a process of its own, timed from its start to its end, for the
// benchmarks that set the program against a bare Qt program in the same run.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qv::bench {

// Seconds the process took (its output thrown away), or a negative number when it did not
// start or did not end with status 0. `szczytKiB`, when given, gets the process's peak
// resident memory in KiB; `srodowisko` ("NAME=value") is added to this process's environment.
inline double Uruchom(std::vector<std::string> argumenty, long* szczytKiB = nullptr,
                      std::vector<std::string> srodowisko = {}) {
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (std::string& e : srodowisko) env.push_back(e.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int blad = ::posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&akcje);
  if (blad != 0) return -1;
  int status = 0;
  struct rusage zuzycie {};
  ::wait4(pid, &status, 0, &zuzycie);
  if (szczytKiB) *szczytKiB = zuzycie.ru_maxrss;
  const std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? t.count() : -1;
}

#ifdef QV_LICZNIK_ALOKACJI
// The allocations of one run of the command line, counted by the counter preloaded into it
// (bench/wspolne/LicznikAlokacjiProcesu.cpp), its count written into `katalog`; -1 when the run
// failed or left no count.
inline long long AlokacjeUruchomienia(std::vector<std::string> argumenty, const std::filesystem::path& katalog) {
  const std::filesystem::path plik = katalog / "alokacje.txt";
  std::error_code e;
  std::filesystem::remove(plik, e);
  if (Uruchom(std::move(argumenty), nullptr,
              {std::string("LD_PRELOAD=") + QV_LICZNIK_ALOKACJI, "QV_BENCH_ALOKACJE=" + plik.string()}) < 0)
    return -1;
  std::FILE* f = std::fopen(plik.c_str(), "r");
  if (!f) return -1;
  long long n = -1;
  if (std::fscanf(f, "%lld", &n) != 1) n = -1;
  std::fclose(f);
  return n;
}
#endif

// Runs two command lines one after the other in every iteration; the medians of their times in
// seconds (a process start on a shared machine now and then takes twice as long, which a mean
// would carry into the ratio), or nothing after a failed run, which the benchmark reports as
// its error.
inline std::optional<std::pair<double, double>> NaPrzemian(benchmark::State& state, const std::vector<std::string>& a,
                                                           const std::vector<std::string>& b, const char* bladA,
                                                           const char* bladB) {
  std::vector<double> tA, tB;
  for (auto _ : state) {
    const double ta = Uruchom(a);
    const double tb = Uruchom(b);
    if (ta < 0 || tb < 0) {
      state.SkipWithError(ta < 0 ? bladA : bladB);
      return std::nullopt;
    }
    tA.push_back(ta);
    tB.push_back(tb);
  }
  if (tA.empty()) return std::nullopt;
  auto mediana = [](std::vector<double>& t) {
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
  };
  return std::pair{mediana(tA), mediana(tB)};
}

// A temporary folder for the settings and desktop files of the runs (a first start's), with
// the offscreen platform; removed at the end.
class FolderUruchomien {
 public:
  FolderUruchomien() {
    std::string wzor = (std::filesystem::temp_directory_path() / "qvbenchXXXXXX").string();
    katalog_ = ::mkdtemp(wzor.data());
    ::setenv("XDG_CONFIG_HOME", (katalog_ / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (katalog_ / "data").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  ~FolderUruchomien() {
    std::error_code e;
    std::filesystem::remove_all(katalog_, e);
  }
  FolderUruchomien(const FolderUruchomien&) = delete;
  FolderUruchomien& operator=(const FolderUruchomien&) = delete;
  const std::filesystem::path& katalog() const { return katalog_; }

 private:
  std::filesystem::path katalog_;
};

}  // namespace qv::bench
