/*
 * Works out where the program reads and writes: XDG folders from the environment, the executable's
 * own folder from /proc, and plain file checks on paths written with backslashes. Text paths pass
 * through SciezkaRzeczywista before they reach the file system. Failures come back as a fallback
 * folder or false, or are passed over.
 */
#include "platform/settings/Katalogi.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "platform/core/RokPodatkowy.h"

namespace qv {

namespace {

std::filesystem::path xdg(const char* zmienna, const char* zapasowa) {
  // An unset, empty or relative value fails the '/' test and falls through to HOME; with HOME
  // missing too, the result is for example "/.config".
  if (const char* w = std::getenv(zmienna); w && *w == '/') return w;
  const char* dom = std::getenv("HOME");
  return std::filesystem::path(dom && *dom ? dom : "/") / zapasowa;
}

}  // namespace

std::string SciezkaRzeczywista(std::string_view sciezka) {
  std::string w;
  w.reserve(sciezka.size());
  for (char c : sciezka) {
    if (c == '\\') c = '/';
    // The test looks at the last character written, after conversion, so a mixed "\/" also gives
    // one separator: "C:\P\\QV\" becomes "C:/P/QV/".
    if (c == '/' && !w.empty() && w.back() == '/') continue;
    w += c;
  }
  return w;
}

std::filesystem::path Sciezka(std::string_view sciezka) { return SciezkaRzeczywista(sciezka); }

std::filesystem::path XdgKonfiguracja() { return xdg("XDG_CONFIG_HOME", ".config"); }
std::filesystem::path XdgDane() { return xdg("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path KatalogKonfiguracjiProgramu() { return XdgKonfiguracja() / QV_KATALOG_PROGRAMU; }
std::filesystem::path KatalogDanychProgramu() { return XdgDane() / QV_KATALOG_PROGRAMU; }

std::string KatalogPlikuWykonywalnego() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return CURDIREX();
  // parent_path has no trailing separator except for the root, where the doubled "/" collapses
  // again.
  return SciezkaRzeczywista(exe.parent_path().string() + "/");
}

std::string CURDIREX() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  if (ec) return "/";
  return SciezkaRzeczywista(p.string() + "/");
}

bool ZmienKatalogRoboczy(std::string_view katalog) {
  std::string s = SciezkaRzeczywista(katalog);
  if (s.empty()) return false;
  return ::chdir(s.c_str()) == 0;
}

bool IstniejeKatalog(std::string_view sciezka) {
  std::error_code ec;
  return std::filesystem::is_directory(Sciezka(sciezka), ec);
}

bool IstniejePlik(std::string_view sciezka) {
  std::error_code ec;
  auto p = Sciezka(sciezka);
  return std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec);
}

void UtworzKatalogPoCichu(std::string_view sciezka) {
  std::error_code ec;
  std::filesystem::create_directories(Sciezka(sciezka), ec);
}

}  // namespace qv
