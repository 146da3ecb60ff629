// Start-up of the whole program to its first shown window. On Qt's offscreen platform the
// program shows its main window and closes it as soon as the event loop runs, so one run of
// the process is start-up, the first shown window and a plain shutdown: an upper bound of the
// time to the first window. The goal is under 300 ms.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

static void BM_StartDoPierwszegoOkna(benchmark::State& state) {
  std::string wzor = (std::filesystem::temp_directory_path() / "qvbenchXXXXXX").string();
  std::filesystem::path katalog = ::mkdtemp(wzor.data());
  ::setenv("XDG_CONFIG_HOME", (katalog / "cfg").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (katalog / "data").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string program = QV2025_PLIK;
  char* argv[] = {program.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv, environ) != 0) {
      state.SkipWithError("qv2025 nie uruchomił się");
      break;
    }
    posix_spawn_file_actions_destroy(&akcje);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("qv2025 zakończył się błędem");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(katalog, ec);
}
BENCHMARK(BM_StartDoPierwszegoOkna)->Unit(benchmark::kMillisecond)->UseRealTime();
