#include "platform/settings/UruchomProgram.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/core/Diagnostyka.h"

extern char** environ;

namespace qv {

std::optional<int> UruchomProgram(const std::string& program, const std::vector<std::string>& argumenty,
                                  bool czekaj) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  // The pointers borrow the callers' strings, and the child finds the end of its arguments by this
  // null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  int r = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself and does not report through errno.
  if (r != 0) {
    DIAGNOSTYKA().trace("UruchomProgram", program + ": nie udało się uruchomić");
    return std::nullopt;
  }
  if (!czekaj) {
    // Not waited for by the caller; a detached reaper keeps it from lingering as a zombie.
    std::thread([pid] {
      int s = 0;
      while (::waitpid(pid, &s, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return 0;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    // A signal that interrupts the wait (EINTR) only repeats it.
    if (errno != EINTR) return std::nullopt;
  }
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool JestProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view p = path ? path : "/usr/bin:/bin";
  while (!p.empty()) {
    auto k = p.find(':');
    std::string_view d = p.substr(0, k);
    if (!d.empty() && ::access((std::string(d) + "/" + program).c_str(), X_OK) == 0) return true;
    if (k == std::string_view::npos) break;
    p.remove_prefix(k + 1);
  }
  return false;
}

std::string AdresDoOtwarcia(const std::string& adres) {
  if (adres.empty() || adres.front() == '-' || adres.front() == '/') return {};
  for (unsigned char c : adres)
    if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>') return {};
  auto dwukropek = adres.find(':');
  auto ukosnik = adres.find('/');
  // "host:port/..." is fine; "javascript:..." or "file:..." is a scheme and refused.
  if (dwukropek != std::string::npos && (ukosnik == std::string::npos || dwukropek < ukosnik)) {
    // In "host:8080/x" the colon is at 4 and the slash at 9, so four characters from 5 on, "8080",
    // must be digits. A colon after the first slash belongs to the path and is not examined.
    auto port = adres.substr(dwukropek + 1, ukosnik == std::string::npos ? std::string::npos : ukosnik - dwukropek - 1);
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) return {};
  }
  return "https://" + adres;
}

bool OPENWEB(const std::string& adresBezSchematu) {
  std::string adres = AdresDoOtwarcia(adresBezSchematu);
  if (adres.empty()) return false;
  return UruchomProgram("xdg-open", {adres}).has_value();
}

}  // namespace qv
