#include "platform/core/Pliki.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace qv {

namespace {

void ustaw(std::string* blad, std::string tekst) {
  if (blad) *blad = std::move(tekst);
}

std::function<int(int)>& synchronizacjaFolderu() {
  static std::function<int(int)> f;
  return f;
}

std::function<void(const std::filesystem::path&)>& przedZastapieniem() {
  static std::function<void(const std::filesystem::path&)> f;
  return f;
}

// The process's umask, read without changing it where the system tells it (changing it, even
// for a moment, would touch files other threads create meanwhile).
mode_t maskaUzytkownika() {
  if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
    char linia[256];
    unsigned maska = 0;
    bool jest = false;
    while (!jest && std::fgets(linia, sizeof linia, f)) jest = std::sscanf(linia, "Umask: %o", &maska) == 1;
    std::fclose(f);
    if (jest) return static_cast<mode_t>(maska);
  }
  const mode_t m = ::umask(022);
  ::umask(m);
  return m;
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

// The hidden temporary copy of a save: "." + the file's name + "." + six letters or digits
// (the form mkstemp gave them, so the copies of earlier versions are found as well).
constexpr std::size_t kZnakowLosowych = 6;

bool kopiaZapisu(const std::string& nazwa, const std::string& nazwaPliku) {
  const std::string poczatek = "." + nazwaPliku + ".";
  if (nazwa.size() != poczatek.size() + kZnakowLosowych || nazwa.compare(0, poczatek.size(), poczatek) != 0) return false;
  for (std::size_t i = poczatek.size(); i < nazwa.size(); ++i) {
    const char c = nazwa[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string losoweZnaki() {
  static constexpr char znaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937_64 los{std::random_device{}()};
  std::string w;
  for (std::size_t i = 0; i < kZnakowLosowych; ++i) w += znaki[los() % (sizeof znaki - 1)];
  return w;
}

std::filesystem::path folderPliku(const std::filesystem::path& plik) {
  return plik.parent_path().empty() ? std::filesystem::path(".") : plik.parent_path();
}

}  // namespace

std::string OpisBleduSystemu(int numer) {
  switch (numer) {
    case ENOENT: return "plik lub folder nie istnieje";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EROFS: return "dysk lub folder jest tylko do odczytu";
    case ENOSPC: return "brak miejsca na dysku";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EISDIR: return "w tym miejscu jest folder";
    case ENOTDIR: return "część ścieżki nie jest folderem";
    case ENAMETOOLONG: return "zbyt długa nazwa pliku";
    case ELOOP: return "zbyt wiele dowiązań symbolicznych w ścieżce";
    case EIO: return "błąd urządzenia przy odczycie lub zapisie";
    case EMFILE:
    case ENFILE: return "zbyt wiele otwartych plików";
    case EBUSY:
    case ETXTBSY: return "plik jest zajęty";
    case EXDEV: return "plik i folder leżą na różnych dyskach";
    case EEXIST: return "plik już istnieje";
    case EFBIG: return "plik przekracza dopuszczalną wielkość";
    case ENXIO:
    case ENODEV: return "to nie jest zwykły plik";
    default: return "błąd systemu nr " + std::to_string(numer);
  }
}

void UstawSynchronizacjeFolderuDlaTestow(std::function<int(int)> fsyncFolderu) {
  synchronizacjaFolderu() = std::move(fsyncFolderu);
}

void UstawPrzedZastapieniemDlaTestow(std::function<void(const std::filesystem::path&)> f) {
  przedZastapieniem() = std::move(f);
}

std::optional<std::filesystem::path> CelZapisu(const std::filesystem::path& plik, std::string* blad) {
  // As many links as the system itself follows in one path.
  constexpr int kMaksDowiazan = 40;
  std::filesystem::path cel = plik;
  for (int i = 0;; ++i) {
    struct stat st {};
    if (::lstat(cel.c_str(), &st) != 0) {
      // Nothing there (a new file, or a link to a file not made yet): the write makes it. Any
      // other reason is the write's own to report.
      return cel;
    }
    if (S_ISREG(st.st_mode)) return cel;
    if (S_ISDIR(st.st_mode)) {
      ustaw(blad, OpisBleduSystemu(EISDIR));
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) {
      ustaw(blad, S_ISFIFO(st.st_mode)   ? "w tym miejscu jest potok nazwany, nie zwykły plik"
                  : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "w tym miejscu jest urządzenie, nie zwykły plik"
                                                               : "to nie jest zwykły plik");
      return std::nullopt;
    }
    if (i == kMaksDowiazan) {
      ustaw(blad, OpisBleduSystemu(ELOOP));
      return std::nullopt;
    }
    // In a folder everybody may write to and only owners may delete from (the system's
    // temporary folder), a link somebody else put there may lead anywhere they like: to a file
    // of the user's they want overwritten, or to a place where they want a file the user makes.
    // Such a link is followed only when the user, the folder's owner or the administrator made
    // it, the rule the system itself applies to opening a file through a link.
    struct stat folder {};
    if (::stat(folderPliku(cel).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
        st.st_uid != ::geteuid() && st.st_uid != folder.st_uid && st.st_uid != 0) {
      ustaw(blad, "w tym miejscu folderu wspólnego jest dowiązanie symboliczne innego użytkownika (" + cel.string() +
                      "); zapis przez nie jest zabroniony");
      return std::nullopt;
    }
    std::error_code e;
    const std::filesystem::path dokad = std::filesystem::read_symlink(cel, e);
    if (e) {
      ustaw(blad, OpisBleduSystemu(e.value()));
      return std::nullopt;
    }
    cel = dokad.is_absolute() ? dokad : cel.parent_path() / dokad;
  }
}

namespace {

// The leftover copies of `plik` in its own folder.
int usunKopieObok(const std::filesystem::path& plik) {
  const std::filesystem::path folder = folderPliku(plik);
  const std::string nazwa = plik.filename().string();
  if (nazwa.empty()) return 0;
  int usunietych = 0;
  std::error_code blad;
  for (std::filesystem::directory_iterator it(folder, blad), koniec; !blad && it != koniec; it.increment(blad)) {
    const std::filesystem::path kopia = it->path();
    if (!kopiaZapisu(kopia.filename().string(), nazwa)) continue;
    // Only a regular file of this user, and only when no save holds it now (a save keeps its
    // copy locked from creation to rename).
    const int fd = ::open(kopia.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(kopia.c_str()) == 0)
      ++usunietych;
    ::close(fd);
  }
  return usunietych;
}

}  // namespace

int UsunPozostalosciZapisu(const std::filesystem::path& plik) {
  // A save through a link writes beside the link's target; saves of earlier versions wrote
  // beside the link itself.
  int usunietych = usunKopieObok(plik);
  if (auto cel = CelZapisu(plik); cel && *cel != plik) usunietych += usunKopieObok(*cel);
  return usunietych;
}

bool ZapiszPlikAtomowo(const std::filesystem::path& nazwa, std::string_view zawartosc, std::string* blad, bool prywatny) {
  // Resolved once: every step below works on the same file, whatever the link does meanwhile.
  const std::optional<std::filesystem::path> cel = CelZapisu(nazwa, blad);
  if (!cel) return false;
  const std::filesystem::path& plik = *cel;
  const std::filesystem::path folder = folderPliku(plik);
  usunKopieObok(nazwa);
  if (plik != nazwa) usunKopieObok(plik);

  // A file replaced keeps its permissions only when it is the user's own regular file, and
  // never its set-user or set-group bit: the mode of a file somebody else's link leads to
  // (one everybody may write, or a program that runs with its owner's rights) must not pass to
  // what the user saves. Anything else gets what the umask leaves of 0666. A link that took the
  // place since CelZapisu looked is replaced itself by the rename, never followed.
  struct stat st {};
  const bool istnieje = ::lstat(plik.c_str(), &st) == 0;
  if (istnieje && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    // Something else took the place since CelZapisu looked.
    ustaw(blad, S_ISDIR(st.st_mode) ? OpisBleduSystemu(EISDIR) : "to nie jest zwykły plik");
    return false;
  }
  const bool wlasny = istnieje && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
  const mode_t tryb = prywatny ? 0600 : wlasny ? (st.st_mode & 0777) : (0666 & ~maskaUzytkownika());
  std::filesystem::path tymczasowy;
  int fd = -1;
  for (int proba = 0; proba < 100 && fd < 0; ++proba) {
    tymczasowy = folder / ("." + plik.filename().string() + "." + losoweZnaki());
    // The user's alone while it is written: a copy a kill leaves behind holds the set's personal
    // data, and must not be readable by those the set itself keeps out (nor by anybody, for a
    // set that is readable by others, until it is the set).
    fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    ustaw(blad, "nie można utworzyć pliku w folderze " + folder.string() + ": " + OpisBleduSystemu(errno));
    return false;
  }
  // Held until the rename, so that no other save's clean-up takes this copy for a leftover.
  ::flock(fd, LOCK_EX);
  bool dobrze = zapiszWszystko(fd, zawartosc) && ::fsync(fd) == 0;
  std::string powod = dobrze ? "" : "nie można zapisać pliku: " + OpisBleduSystemu(errno);
  if (dobrze && przedZastapieniem()) przedZastapieniem()(tymczasowy);
  if (dobrze && ::fchmod(fd, tryb) != 0) {
    dobrze = false;
    powod = "nie można nadać plikowi uprawnień: " + OpisBleduSystemu(errno);
  }
  if (dobrze && ::rename(tymczasowy.c_str(), plik.c_str()) != 0) {
    dobrze = false;
    powod = "nie można zastąpić pliku: " + OpisBleduSystemu(errno);
  }
  if (::close(fd) != 0 && dobrze) {
    // Only a close that reports a lost write: the content was flushed before the rename.
    powod = "nie można zapisać pliku: " + OpisBleduSystemu(errno);
    dobrze = false;
  }
  if (!dobrze) {
    ::unlink(tymczasowy.c_str());
    ustaw(blad, powod);
    return false;
  }
  // The rename itself is durable only once the folder is flushed.
  const int katalog = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int wynik = -1;
  if (katalog >= 0) {
    wynik = synchronizacjaFolderu() ? synchronizacjaFolderu()(katalog) : ::fsync(katalog);
    const int numer = errno;
    ::close(katalog);
    errno = numer;
  }
  if (wynik != 0) {
    ustaw(blad, "plik zapisano, ale nie udało się utrwalić zmiany w folderze " + folder.string() + " (" +
                    OpisBleduSystemu(errno) + "); po awarii systemu plik może mieć poprzednią treść");
    return false;
  }
  return true;
}

std::optional<std::string> CzytajPlik(const std::filesystem::path& plik, std::size_t maksBajtow, std::string* blad) {
  // Opened without waiting: a named pipe or a device given as a file would otherwise block
  // here for as long as nobody writes into it.
  int fd = ::open(plik.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    ustaw(blad, OpisBleduSystemu(errno));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ustaw(blad, S_ISDIR(st.st_mode) ? OpisBleduSystemu(EISDIR) : "to nie jest zwykły plik");
    return std::nullopt;
  }
  if (static_cast<std::size_t>(st.st_size) > maksBajtow) {
    ::close(fd);
    ustaw(blad, "plik jest za duży (" + std::to_string(st.st_size) + " bajtów, najwyżej " + std::to_string(maksBajtow) + ")");
    return std::nullopt;
  }
  std::string w;
  w.reserve(static_cast<std::size_t>(st.st_size));
  char bufor[65536];
  while (true) {
    ssize_t n = ::read(fd, bufor, sizeof bufor);
    if (n < 0) {
      if (errno == EINTR) continue;
      ustaw(blad, "nie można odczytać pliku: " + OpisBleduSystemu(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (w.size() + static_cast<std::size_t>(n) > maksBajtow) {
      // The file grew while it was read.
      ustaw(blad, "plik jest za duży (najwyżej " + std::to_string(maksBajtow) + " bajtów)");
      ::close(fd);
      return std::nullopt;
    }
    w.append(bufor, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return w;
}

}  // namespace qv
