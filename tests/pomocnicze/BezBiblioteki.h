#pragma once
// A test run again in a process of its own whose dynamic loader finds, under an outside
// library's soname, a file that is no library: what the program does when the library it opens
// on first use cannot be opened. The test calls UruchomBezBiblioteki in the parent; in the child
// (BrakujacaBiblioteka() gives the soname there) it checks what it must.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace qv::test {

inline constexpr const char* kZmiennaBrakujacejBiblioteki = "QV_TEST_BEZ_BIBLIOTEKI";

// In the child: the soname left out; null in the parent.
inline const char* BrakujacaBiblioteka() { return std::getenv(kZmiennaBrakujacejBiblioteki); }

struct WynikBezBiblioteki {
  bool zakonczony = false;  // the child ended with status 0
  std::string wyjscie;      // its output (standard output and errors)
};

// Runs the test `test` ("Suite.Name") of this test program again, the library `soname` left
// out, with `dodatkowe` ("NAME=value") in its environment; `folder` takes the empty library and
// the child's output.
inline WynikBezBiblioteki UruchomBezBiblioteki(const std::string& soname, const std::string& test,
                                              const std::filesystem::path& folder,
                                              std::vector<std::string> dodatkowe = {}) {
  namespace fs = std::filesystem;
  // The loader reads this folder before the system's and stops at the file that is too short.
  const fs::path puste = folder / ("bez-" + soname);
  fs::create_directories(puste);
  std::ofstream(puste / soname).flush();
  const fs::path wyjscie = folder / (soname + ".txt");

  std::vector<std::string> srodowisko;
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("LD_LIBRARY_PATH=")) srodowisko.emplace_back(*e);
  const char* ld = std::getenv("LD_LIBRARY_PATH");
  srodowisko.push_back("LD_LIBRARY_PATH=" + puste.string() + (ld && *ld ? ":" + std::string(ld) : ""));
  srodowisko.push_back(std::string(kZmiennaBrakujacejBiblioteki) + "=" + soname);
  for (std::string& d : dodatkowe) srodowisko.push_back(std::move(d));
  std::vector<char*> env;
  for (auto& s : srodowisko) env.push_back(s.data());
  env.push_back(nullptr);

  std::string program = fs::read_symlink("/proc/self/exe").string();
  std::string filtr = "--gtest_filter=" + test;
  std::vector<char*> argv{program.data(), filtr.data(), nullptr};
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 1, wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&akcje, 1, 2);
  WynikBezBiblioteki w;
  pid_t pid = 0;
  const int blad = ::posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&akcje);
  if (blad != 0) return w;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return w;
  std::ifstream f(wyjscie, std::ios::binary);
  w.wyjscie.assign(std::istreambuf_iterator<char>(f), {});
  // The run really held the test (a filter that matched nothing passes too).
  w.zakonczony = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                 w.wyjscie.find("[  PASSED  ] 1 test.") != std::string::npos;
  return w;
}

}  // namespace qv::test
