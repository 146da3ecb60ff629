#include "forms/set/BlokadaZestawu.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNaglowek = "yearender2025-blokada 1";

std::optional<fs::path>& katalogBlokad() {
  static std::optional<fs::path> k;
  return k;
}

std::string host() {
  char b[HOST_NAME_MAX + 1] = {};
  if (::gethostname(b, sizeof b - 1) != 0) return "?";
  return b;
}

// The moment the process started, in the kernel's ticks since boot: a pid the kernel gave to
// another process since has another start. "0" where it cannot be read.
std::string startProcesu(long pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The name in brackets may hold spaces and brackets: the fields count from the last ')'.
  const auto z = t.rfind(')');
  if (z == std::string::npos) return "0";
  std::istringstream s(t.substr(z + 1));
  std::string pole;
  // state is field 3, starttime field 22.
  for (int i = 3; i <= 22 && (s >> pole); ++i)
    if (i == 22) return pole;
  return "0";
}

std::string teraz() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%Y.%m.%d %H:%M:%S", &tm);
  return b;
}

fs::path kanoniczna(const std::string& plik) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(plik, ec), ec);
  return ec ? fs::path(plik) : p;
}

struct Rekord {
  std::string plik, host, start, od;
  long pid = 0;
};

std::optional<Rekord> czytaj(const fs::path& p) {
  std::ifstream f(p);
  std::string naglowek, pid;
  Rekord r;
  if (!std::getline(f, naglowek) || naglowek != kNaglowek || !std::getline(f, r.plik) || !std::getline(f, pid) ||
      !std::getline(f, r.host) || !std::getline(f, r.start) || !std::getline(f, r.od))
    return std::nullopt;
  try {
    r.pid = std::stol(pid);
  } catch (...) {
    return std::nullopt;
  }
  return r;
}

std::string czytajCalosc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The window that wrote the record is still there. Another host's process cannot be asked:
// it is taken as alive, and the user decides.
bool zywy(const Rekord& r) {
  if (r.host != host()) return true;
  if (r.pid <= 0) return false;
  if (::kill(static_cast<pid_t>(r.pid), 0) != 0 && errno != EPERM) return false;
  const std::string start = startProcesu(r.pid);
  return r.start == "0" || start == "0" || start == r.start;
}

std::string opis(const Rekord& r) {
  return "proces " + std::to_string(r.pid) + (r.host == host() ? std::string() : " na komputerze " + r.host) +
         ", od " + r.od;
}

}  // namespace

void BlokadaZestawu::UstawKatalog(std::optional<fs::path> katalog) { katalogBlokad() = std::move(katalog); }
const std::optional<fs::path>& BlokadaZestawu::Katalog() { return katalogBlokad(); }

std::unique_ptr<BlokadaZestawu> BlokadaZestawu::Wez(const std::string& plik, std::string* inny, bool przejmij) {
  if (inny) inny->clear();
  const auto& katalog = katalogBlokad();
  if (!katalog || plik.empty()) return nullptr;
  const fs::path sciezka = kanoniczna(plik);
  std::error_code ec;
  fs::create_directories(*katalog, ec);
  fs::permissions(*katalog, fs::perms::owner_all, fs::perm_options::replace, ec);
  char nazwa[32];
  std::snprintf(nazwa, sizeof nazwa, "%016zx.blokada", std::hash<std::string>{}(sciezka.string()));
  const fs::path rekord = *katalog / nazwa;
  const long pid = static_cast<long>(::getpid());
  const std::string tresc = std::string(kNaglowek) + "\n" + sciezka.string() + "\n" + std::to_string(pid) + "\n" +
                            host() + "\n" + startProcesu(pid) + "\n" + teraz() + "\n";
  // Written whole under a name of its own, then put in place: nobody reads half a record.
  const fs::path tymczasowy = rekord.string() + "." + std::to_string(pid) + ".tmp";
  {
    std::ofstream f(tymczasowy, std::ios::binary | std::ios::trunc);
    f << tresc;
    if (!f.flush()) {
      DIAGNOSTYKA().trace("blokada zestawienia " + sciezka.string(), "nie można zapisać " + tymczasowy.string());
      fs::remove(tymczasowy, ec);
      return nullptr;
    }
  }
  // The record put in place of one that holds nothing (or, told, of the other window's).
  auto zastapRekord = [&] {
    const bool ok = ::rename(tymczasowy.c_str(), rekord.c_str()) == 0;
    fs::remove(tymczasowy, ec);
    // Two windows that both found the record dead: the one whose record stands holds it.
    if (!ok || czytajCalosc(rekord) != tresc) return std::unique_ptr<BlokadaZestawu>();
    return std::unique_ptr<BlokadaZestawu>(new BlokadaZestawu(rekord, sciezka.string(), tresc));
  };
  if (::link(tymczasowy.c_str(), rekord.c_str()) == 0) {
    fs::remove(tymczasowy, ec);
    return std::unique_ptr<BlokadaZestawu>(new BlokadaZestawu(rekord, sciezka.string(), tresc));
  }
  if (errno != EEXIST) {
    DIAGNOSTYKA().trace("blokada zestawienia " + sciezka.string(), "nie można utworzyć " + rekord.string());
    fs::remove(tymczasowy, ec);
    return nullptr;
  }
  const std::optional<Rekord> r = czytaj(rekord);
  // Another file's record (the names' hash met) stays: this file goes without one.
  if (r && r->plik != sciezka.string()) {
    fs::remove(tymczasowy, ec);
    return nullptr;
  }
  // A record nobody can read, or one whose window is gone, holds nothing.
  if (!r || !zywy(*r)) return zastapRekord();
  if (inny) *inny = opis(*r);
  if (przejmij) return zastapRekord();
  fs::remove(tymczasowy, ec);
  return nullptr;
}

std::optional<StanPlikuNaDysku> StanPlikuNaDysku::Odczytaj(const std::string& plik) {
  struct stat st {};
  if (::stat(plik.c_str(), &st) != 0) return std::nullopt;
  return StanPlikuNaDysku{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                          static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                          static_cast<long long>(st.st_mtim.tv_nsec)};
}

bool BlokadaZestawu::Dotyczy(const std::string& plik) const { return kanoniczna(plik).string() == zestaw_; }

BlokadaZestawu::~BlokadaZestawu() {
  std::error_code ec;
  if (czytajCalosc(rekord_) == tresc_) fs::remove(rekord_, ec);
}

}  // namespace qv
