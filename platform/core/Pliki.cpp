#include "platform/core/Pliki.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

void ustaw(std::string* blad, std::string tekst) {
  if (blad) *blad = std::move(tekst);
}

std::string opisBledu(const char* co, const std::filesystem::path& p) {
  return std::string(co) + " " + p.string() + ": " + std::strerror(errno);
}

bool zapiszWszystko(int fd, std::string_view z) {
  while (!z.empty()) {
    ssize_t n = ::write(fd, z.data(), z.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    z.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view zawartosc, std::string* blad) {
  std::filesystem::path folder = plik.parent_path().empty() ? std::filesystem::path(".") : plik.parent_path();
  std::string wzor = (folder / ("." + plik.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(wzor.data());
  if (fd < 0) {
    ustaw(blad, opisBledu("Nie można utworzyć pliku tymczasowego w", folder));
    return false;
  }
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat st {};
  mode_t tryb = ::stat(plik.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  bool dobrze = ::fchmod(fd, tryb) == 0 && zapiszWszystko(fd, zawartosc) && ::fsync(fd) == 0;
  std::string powod = dobrze ? "" : opisBledu("Nie można zapisać pliku", plik);
  if (::close(fd) != 0 && dobrze) {
    dobrze = false;
    powod = opisBledu("Nie można zapisać pliku", plik);
  }
  if (dobrze && ::rename(wzor.c_str(), plik.c_str()) != 0) {
    dobrze = false;
    powod = opisBledu("Nie można zastąpić pliku", plik);
  }
  if (!dobrze) {
    ::unlink(wzor.c_str());
    ustaw(blad, powod);
    return false;
  }
  // The rename itself is durable only once the folder is flushed.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> CzytajPlik(const std::filesystem::path& plik, std::size_t maksBajtow, std::string* blad) {
  int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ustaw(blad, opisBledu("Nie można otworzyć pliku", plik));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ustaw(blad, "To nie jest zwykły plik: " + plik.string());
    return std::nullopt;
  }
  if (static_cast<std::size_t>(st.st_size) > maksBajtow) {
    ::close(fd);
    ustaw(blad, "Plik jest za duży: " + plik.string());
    return std::nullopt;
  }
  std::string w;
  char bufor[65536];
  while (true) {
    ssize_t n = ::read(fd, bufor, sizeof bufor);
    if (n < 0) {
      if (errno == EINTR) continue;
      ustaw(blad, opisBledu("Nie można odczytać pliku", plik));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (w.size() + static_cast<std::size_t>(n) > maksBajtow) {
      // The file grew while it was read.
      ustaw(blad, "Plik jest za duży: " + plik.string());
      ::close(fd);
      return std::nullopt;
    }
    w.append(bufor, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return w;
}

}  // namespace qv
