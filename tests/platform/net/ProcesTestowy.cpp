#include "tests/platform/net/ProcesTestowy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

extern char** environ;

namespace qv::test {

// The first argument must be a path to the program, since posix_spawn does not search PATH. If the
// pipe or the start fails, pid_ stays -1 and dziala() is false.
ProcesTestowy::ProcesTestowy(std::vector<std::string> argumenty, bool bezBledow) {
  int rura[2];
  if (pipe2(rura, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
  if (bezBledow) posix_spawn_file_actions_addopen(&akcje, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&akcje);
  // Once the parent's write end is closed, read reports the end of output when the child has gone,
  // instead of waiting on.
  close(rura[1]);
  wyjscie_ = rura[0];
}

ProcesTestowy::~ProcesTestowy() { zatrzymaj(); }

std::optional<std::string> ProcesTestowy::linia(std::chrono::milliseconds czas) {
  const auto koniec = std::chrono::steady_clock::now() + czas;
  for (;;) {
    if (auto n = bufor_.find('\n'); n != std::string::npos) {
      std::string l = bufor_.substr(0, n);
      bufor_.erase(0, n + 1);
      return l;
    }
    // The time left is worked out anew in each round, so output arriving in pieces does not
    // stretch the wait beyond czas.
    const auto zostalo =
        std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now());
    if (wyjscie_ < 0 || zostalo.count() <= 0) return std::nullopt;
    pollfd p{wyjscie_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(zostalo.count())) <= 0) return std::nullopt;
    char b[512];
    const ssize_t n = read(wyjscie_, b, sizeof b);
    if (n <= 0) return std::nullopt;
    bufor_.append(b, static_cast<std::size_t>(n));
  }
}

std::optional<int> ProcesTestowy::zakonczenie(std::chrono::milliseconds czas) {
  if (pid_ <= 0) return std::nullopt;
  const auto koniec = std::chrono::steady_clock::now() + czas;
  int stan = 0;
  while (waitpid(pid_, &stan, WNOHANG) != pid_) {
    if (std::chrono::steady_clock::now() >= koniec) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The child has been reaped and its pid may be given to another process; clearing it keeps
  // zatrzymaj from signalling that one.
  pid_ = -1;
  return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}

void ProcesTestowy::zatrzymaj() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int stan = 0;
    bool zakonczony = false;
    // 100 rounds of 20 ms give the child about two seconds to end on SIGTERM before SIGKILL
    // follows.
    for (int i = 0; i < 100 && !zakonczony; ++i) {
      if (waitpid(pid_, &stan, WNOHANG) == pid_)
        zakonczony = true;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!zakonczony) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &stan, 0);
    }
    pid_ = -1;
  }
  if (wyjscie_ >= 0) {
    close(wyjscie_);
    wyjscie_ = -1;
  }
}

FalszywaBramka::FalszywaBramka(std::vector<std::string> opcje) {
  std::mt19937_64 los{std::random_device{}()};
  plikDziennika_ = (std::filesystem::temp_directory_path() /
                    ("falszywa_bramka_" + std::to_string(getpid()) + "_" + std::to_string(los()) + ".log"))
                       .string();
  std::vector<std::string> argumenty{QV_FALSZYWA_BRAMKA, "--port", "0", "--dziennik", plikDziennika_};
  argumenty.insert(argumenty.end(), opcje.begin(), opcje.end());
  proces_.emplace(std::move(argumenty));
  if (!proces_->dziala()) return;
  // With "--port 0" the number is known only from the child's output: "PORT 40123" gives 40123
  // after five characters are skipped. Without such a line port_ stays 0 and uruchomiona() is
  // false.
  if (auto l = proces_->linia(std::chrono::seconds(10)); l && l->rfind("PORT ", 0) == 0)
    port_ = std::atoi(l->c_str() + 5);
}

FalszywaBramka::~FalszywaBramka() {
  proces_.reset();
  std::error_code blad;
  std::filesystem::remove(plikDziennika_, blad);
}

std::string FalszywaBramka::adres() const { return "http://127.0.0.1:" + std::to_string(port_) + "/uslugi/dokumenty"; }

std::vector<std::string> FalszywaBramka::dziennik() const {
  std::vector<std::string> linie;
  std::ifstream f(plikDziennika_);
  for (std::string l; std::getline(f, l);) linie.push_back(l);
  return linie;
}

int WolnyPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free one, which getsockname then reads back; a failed bind
  // returns 0.
  a.sin_port = 0;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    socklen_t dl = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &dl);
    port = ntohs(a.sin_port);
  }
  close(s);
  return port;
}

}  // namespace qv::test
