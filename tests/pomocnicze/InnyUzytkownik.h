#pragma once
// What a test that runs something as another user needs (only the administrator can become one):
// whether that user reaches what the test gives it, and the build's program where the build is
// closed to the user. A checkout in a folder only its owner may walk (under /root, mode 0700, as
// a root login in a container has it) keeps every other user out of the build: the program
// cannot even be started there. The test then runs an installed copy in a folder the user
// reaches, or, where no such copy can be made, skips its cases with the reason, instead of
// failing for the folder.

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qv::test {

// The ordinary user the administrator's tests run as (nobody), and another one whose files and
// links that user meets.
inline constexpr uid_t kZwyklyUzytkownik = 65534;
inline constexpr uid_t kInnyUzytkownik = 65533;

// Makes the calling process that user, with the user's group and no other groups; in a child
// process only, as nothing gives the administrator back.
inline bool StanSieUzytkownikiem(uid_t kto) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(kto) == 0 && ::setuid(kto) == 0;
}

// A path and what the user must be able to do with it (R_OK, W_OK, X_OK as for access(2)).
struct Dostep {
  std::filesystem::path sciezka;
  int tryb;
};

// What the user cannot reach of `dostepy`, checked in a process of that user's own: each path
// the user cannot use as asked, with the system's reason; empty when the user reaches them all.
inline std::string CzegoNieOsiaga(uid_t kto, const std::vector<Dostep>& dostepy) {
  int rura[2];
  if (::pipe(rura) != 0) return std::string("nie można sprawdzić dostępu użytkownika: ") + std::strerror(errno);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(rura[0]);
    ::close(rura[1]);
    return std::string("nie można sprawdzić dostępu użytkownika: ") + std::strerror(errno);
  }
  if (pid == 0) {
    ::close(rura[0]);
    std::string wynik;
    if (!StanSieUzytkownikiem(kto)) {
      wynik = "nie można przejść na użytkownika " + std::to_string(kto) + ": " + std::strerror(errno);
    } else {
      for (const auto& d : dostepy)
        if (::access(d.sciezka.c_str(), d.tryb) != 0)
          wynik += (wynik.empty() ? "" : "; ") + d.sciezka.string() + ": " + std::strerror(errno);
    }
    const char* p = wynik.data();
    std::size_t zostalo = wynik.size();
    while (zostalo > 0) {
      const ssize_t n = ::write(rura[1], p, zostalo);
      if (n <= 0) break;
      p += n;
      zostalo -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(rura[1]);
  std::string wynik;
  char bufor[512];
  ssize_t n;
  while ((n = ::read(rura[0], bufor, sizeof bufor)) > 0) wynik.append(bufor, static_cast<std::size_t>(n));
  ::close(rura[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) wynik += "; sprawdzenie dostępu użytkownika nie zakończyło się";
  if (!wynik.empty()) wynik = "użytkownik " + std::to_string(kto) + " nie ma dostępu: " + wynik;
  return wynik;
}

// The build's program as the user can run it: the program itself where the user reaches it and
// what it reads beside it (the build's libraries and data); otherwise the build installed
// (cmake --install, as the package installs it) into a temporary folder that the user reaches,
// removed with this object. Where neither is possible, no program and the reason.
class ProgramDlaUzytkownika {
 public:
  ProgramDlaUzytkownika(uid_t kto, const std::filesystem::path& program, const std::filesystem::path& katalogBudowy,
                        const std::filesystem::path& cmake) {
    namespace fs = std::filesystem;
    const std::string wBudowie =
        CzegoNieOsiaga(kto, {{program, X_OK}, {katalogBudowy / "lib", R_OK | X_OK}, {katalogBudowy / "dane", R_OK | X_OK}});
    if (wBudowie.empty()) {
      sciezka_ = program;
      return;
    }
    std::string wzor = (fs::temp_directory_path() / "qvprogramXXXXXX").string();
    if (!::mkdtemp(wzor.data())) {
      powod_ = wBudowie + "; nie można utworzyć folderu kopii programu: " + std::strerror(errno);
      return;
    }
    kopia_ = wzor;
    const fs::path log = kopia_ / "instalacja.log";
    const std::string destdir = "DESTDIR=" + (kopia_ / "stage").string();
    std::vector<std::string> arg = {cmake.string(), "--install", katalogBudowy.string(), "--prefix", "/usr"};
    std::vector<char*> argv;
    for (auto& a : arg) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> srodowisko = {destdir};
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "DESTDIR=", 8) != 0) srodowisko.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : srodowisko) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t akcje;
    ::posix_spawn_file_actions_init(&akcje);
    ::posix_spawn_file_actions_addopen(&akcje, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_adddup2(&akcje, 1, 2);
    pid_t pid = 0;
    const int blad = ::posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&akcje);
    int status = 0;
    if (blad != 0) {
      powod_ = wBudowie + "; nie można uruchomić " + arg[0] + ": " + std::strerror(blad);
      return;
    }
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::ifstream f(log);
      powod_ = wBudowie + "; instalacja kopii programu nie powiodła się: " +
               std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      return;
    }
    const fs::path zainstalowany = kopia_ / "stage/usr/bin" / program.filename();
    // The copy's folder is the administrator's own (mkdtemp makes it 0700): the user walks it.
    std::error_code ec;
    fs::permissions(kopia_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec, ec);
    const std::string wKopii = CzegoNieOsiaga(kto, {{zainstalowany, X_OK}});
    if (!wKopii.empty()) {
      powod_ = wBudowie + "; ani do kopii programu: " + wKopii;
      return;
    }
    sciezka_ = zainstalowany;
    powod_ = wBudowie;
  }
  ~ProgramDlaUzytkownika() {
    std::error_code ec;
    if (!kopia_.empty()) std::filesystem::remove_all(kopia_, ec);
  }
  ProgramDlaUzytkownika(const ProgramDlaUzytkownika&) = delete;
  ProgramDlaUzytkownika& operator=(const ProgramDlaUzytkownika&) = delete;

  // The program to run as the user, none where the user can reach neither the build's nor a copy.
  const std::optional<std::filesystem::path>& sciezka() const { return sciezka_; }
  // Why the build's own program is not run (and, without a program, why no copy is either).
  const std::string& powod() const { return powod_; }
  bool kopia() const { return sciezka_ && !kopia_.empty(); }

 private:
  std::optional<std::filesystem::path> sciezka_;
  std::filesystem::path kopia_;
  std::string powod_;
};

}  // namespace qv::test
