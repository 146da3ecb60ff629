#include "platform/core/Pliki.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <utility>
#include <vector>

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

// The permissions a file written whole in place of another takes: those of the file it replaces
// (`zastepowany`, the user's own regular file: without set-id bits), or, for a new file, what the
// umask leaves of 0666.
mode_t trybZastepujacego(const struct stat* zastepowany) {
  return zastepowany ? (zastepowany->st_mode & 0777) : (0666 & ~maskaUzytkownika());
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

// The hidden temporary copy of a save. Its name is short whatever the file's: "." + the first
// bytes of the file's name (whole characters, at most kPoczatekNazwy bytes) + "~" + 16 hex
// digits of a hash of the whole name + "." + six letters or digits. A name of the file's own
// length plus a few bytes would not fit where the file's name already takes nearly all the
// system allows (255 bytes: about 124 Polish letters); the hash tells the copies of one file
// from those of another with the same beginning.
constexpr std::size_t kZnakowLosowych = 6;
constexpr std::size_t kPoczatekNazwy = 32;

std::string poczatekKopii(const std::string& nazwaPliku) {
  std::size_t dlugosc = std::min(nazwaPliku.size(), kPoczatekNazwy);
  // Not in the middle of a UTF-8 character: a continuation byte is 10xxxxxx.
  while (dlugosc > 0 && dlugosc < nazwaPliku.size() && (static_cast<unsigned char>(nazwaPliku[dlugosc]) & 0xC0) == 0x80)
    --dlugosc;
  // FNV-1a, 64 bits: the same name gives the same digits in every run and every version.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : nazwaPliku) h = (h ^ c) * 1099511628211ull;
  static constexpr char cyfry[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<std::size_t>(i)] = cyfry[h & 0xF];
  return "." + nazwaPliku.substr(0, dlugosc) + "~" + hex + ".";
}

bool losowaKoncowka(const std::string& nazwa, std::size_t od) {
  if (nazwa.size() != od + kZnakowLosowych) return false;
  for (std::size_t i = od; i < nazwa.size(); ++i) {
    const char c = nazwa[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Whether `nazwa` is a hidden copy of a save of the file `nazwaPliku`: of this version's form,
// or of the earlier ones' ("." + the whole name + "." + six letters or digits, the form mkstemp
// gave them), whose leftovers are found as well.
bool kopiaZapisu(const std::string& nazwa, const std::string& nazwaPliku) {
  for (const std::string& poczatek : {poczatekKopii(nazwaPliku), "." + nazwaPliku + "."})
    if (nazwa.compare(0, poczatek.size(), poczatek) == 0 && losowaKoncowka(nazwa, poczatek.size())) return true;
  return false;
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

namespace {

// A descriptor closed when it goes out of scope.
class Uchwyt {
 public:
  explicit Uchwyt(int fd = -1) : fd_(fd) {}
  Uchwyt(Uchwyt&& d) noexcept : fd_(std::exchange(d.fd_, -1)) {}
  Uchwyt& operator=(Uchwyt&& d) noexcept {
    if (this != &d) {
      zamknij();
      fd_ = std::exchange(d.fd_, -1);
    }
    return *this;
  }
  ~Uchwyt() { zamknij(); }
  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  void zamknij() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
};

// Where a write under a name lands: the folder it lands in, held open (so that nothing renamed
// or planted on the way after the name was resolved can move the write elsewhere), the name
// within that folder, the path as the user would write it, and what is there now.
struct Miejsce {
  Uchwyt folder;
  std::string nazwa;
  std::filesystem::path sciezka;
  bool istnieje = false;
  bool przezDowiazanie = false;  // a link was followed on the way
  struct stat st {};
};

std::string opisRodzaju(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return OpisBleduSystemu(EISDIR);
  if (S_ISFIFO(st.st_mode)) return "w tym miejscu jest potok nazwany, nie zwykły plik";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "w tym miejscu jest urządzenie, nie zwykły plik";
  return "to nie jest zwykły plik";
}

// A link another user made may lead anywhere they like: to a file of the user's they want
// overwritten, or to a folder where they want the user's file to land. It is followed only where
// its maker could not have put it there or changed it since: in a folder that is neither theirs
// nor open to writing by anybody but its owner (group or others), sticky or not (in a folder
// without the sticky bit anybody who may write to it may replace any name in it). The user's
// own links and the administrator's are followed anywhere; a write applies the rule to every
// link on the way, the folders' as well as the file's.
bool linkWolno(int folder, const struct stat& link) {
  if (link.st_uid == ::geteuid() || link.st_uid == 0) return true;
  struct stat f {};
  if (::fstat(folder, &f) != 0) return false;
  return f.st_uid != link.st_uid && !(f.st_mode & (S_IWGRP | S_IWOTH));
}

// Resolves `plik` component by component from the current folder (or the root), each folder
// opened without following a link and each link read and checked before it is followed, as
// often as the system itself follows links in one path. The last component is left unopened:
// `Miejsce` says what is there.
std::optional<Miejsce> rozwiaz(const std::filesystem::path& plik, std::string* blad) {
  // As many links as the system itself follows in one path.
  constexpr int kMaksDowiazan = 40;
  if (plik.empty()) {
    ustaw(blad, OpisBleduSystemu(ENOENT));
    return std::nullopt;
  }
  auto otworz = [](int od, const char* nazwa) {
    return Uchwyt(::openat(od, nazwa, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  };
  std::deque<std::string> reszta;
  auto dolacz = [&reszta](const std::filesystem::path& p, bool naPoczatek) {
    std::vector<std::string> czesci;
    for (const auto& c : p.relative_path()) czesci.push_back(c.string());
    // "a/" names a folder: the write lands in its place, and is refused there.
    if (!czesci.empty() && czesci.back().empty()) czesci.back() = ".";
    if (naPoczatek)
      reszta.insert(reszta.begin(), czesci.begin(), czesci.end());
    else
      reszta.insert(reszta.end(), czesci.begin(), czesci.end());
  };
  Miejsce m;
  m.folder = otworz(AT_FDCWD, plik.is_absolute() ? "/" : ".");
  std::filesystem::path folder = plik.is_absolute() ? std::filesystem::path("/") : std::filesystem::path();
  dolacz(plik, false);
  if (!m.folder) {
    ustaw(blad, OpisBleduSystemu(errno));
    return std::nullopt;
  }
  int dowiazan = 0;
  // A folder on the way that is missing or cannot be entered: the file cannot be made in the
  // folder the name gives.
  auto wFolderze = [&](const std::string& nazwa, int numer) {
    std::filesystem::path f = folder / nazwa;
    for (std::size_t i = 0; i + 1 < reszta.size(); ++i) f /= reszta[i];
    return "nie można utworzyć pliku w folderze " + f.string() + ": " + OpisBleduSystemu(numer);
  };
  while (!reszta.empty()) {
    const std::string nazwa = reszta.front();
    reszta.pop_front();
    const bool ostatni = reszta.empty();
    if (nazwa.empty() || (nazwa == "." && !ostatni)) continue;
    struct stat st {};
    if (::fstatat(m.folder.fd(), nazwa.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      const int numer = errno;
      if (ostatni && numer == ENOENT) {
        // Nothing there (a new file, or a link to a file not made yet): the write makes it.
        m.nazwa = nazwa;
        m.sciezka = folder / nazwa;
        return m;
      }
      ustaw(blad, ostatni ? OpisBleduSystemu(numer) : wFolderze(nazwa, numer));
      return std::nullopt;
    }
    if (S_ISLNK(st.st_mode)) {
      if (!linkWolno(m.folder.fd(), st)) {
        ustaw(blad, "w tym miejscu jest dowiązanie symboliczne innego użytkownika (" + (folder / nazwa).string() +
                        ") w folderze, w którym mógł je utworzyć lub podmienić; zapis przez nie jest zabroniony");
        return std::nullopt;
      }
      m.przezDowiazanie = true;
      if (++dowiazan > kMaksDowiazan) {
        ustaw(blad, OpisBleduSystemu(ELOOP));
        return std::nullopt;
      }
      std::string dokad(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 1, '\0');
      for (;;) {
        const ssize_t n = ::readlinkat(m.folder.fd(), nazwa.c_str(), dokad.data(), dokad.size());
        if (n < 0) {
          ustaw(blad, OpisBleduSystemu(errno));
          return std::nullopt;
        }
        if (static_cast<std::size_t>(n) < dokad.size()) {
          dokad.resize(static_cast<std::size_t>(n));
          break;
        }
        dokad.resize(dokad.size() * 2);  // the link changed since it was looked at
      }
      const std::filesystem::path cel(dokad);
      if (cel.empty()) {
        ustaw(blad, OpisBleduSystemu(ENOENT));
        return std::nullopt;
      }
      if (cel.is_absolute()) {
        m.folder = otworz(AT_FDCWD, "/");
        folder = "/";
        if (!m.folder) {
          ustaw(blad, OpisBleduSystemu(errno));
          return std::nullopt;
        }
      }
      dolacz(cel, true);
      continue;
    }
    if (ostatni) {
      if (nazwa == "." || nazwa == ".." || !S_ISREG(st.st_mode)) {
        ustaw(blad, opisRodzaju(st));
        return std::nullopt;
      }
      m.nazwa = nazwa;
      m.sciezka = folder / nazwa;
      m.istnieje = true;
      m.st = st;
      return m;
    }
    if (!S_ISDIR(st.st_mode)) {
      ustaw(blad, wFolderze(nazwa, ENOTDIR));
      return std::nullopt;
    }
    Uchwyt nastepny = otworz(m.folder.fd(), nazwa.c_str());
    if (!nastepny) {
      // Swapped for a link or removed since it was looked at.
      ustaw(blad, wFolderze(nazwa, errno == ELOOP ? ENOTDIR : errno));
      return std::nullopt;
    }
    m.folder = std::move(nastepny);
    folder /= nazwa;
  }
  ustaw(blad, OpisBleduSystemu(EISDIR));
  return std::nullopt;
}

// Whether the file that is there may be replaced: only a regular file of the user's own, and
// one the user may write unless `tylkoDoOdczytu` says the user agreed to replace it.
bool wolnoZastapic(const Miejsce& m, const std::filesystem::path& nazwa, bool tylkoDoOdczytu, std::string* blad) {
  if (!m.istnieje) return true;
  const std::string ktory =
      m.przezDowiazanie ? "plik " + m.sciezka.string() + ", do którego prowadzi dowiązanie " + nazwa.string() + "," : "plik";
  if (m.st.st_uid != ::geteuid()) {
    ustaw(blad, ktory + " należy do innego użytkownika; zapis w jego miejscu jest zabroniony");
    return false;
  }
  if (!(m.st.st_mode & S_IWUSR) && !tylkoDoOdczytu) {
    ustaw(blad, ktory + " jest tylko do odczytu");
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> CelZapisu(const std::filesystem::path& plik, std::string* blad,
                                               bool zastapTylkoDoOdczytu) {
  std::optional<Miejsce> m = rozwiaz(plik, blad);
  if (!m || !wolnoZastapic(*m, plik, zastapTylkoDoOdczytu, blad)) return std::nullopt;
  return m->sciezka;
}

bool TylkoDoOdczytu(const std::filesystem::path& plik) {
  const std::optional<Miejsce> m = rozwiaz(plik, nullptr);
  return m && m->istnieje && m->st.st_uid == ::geteuid() && !(m->st.st_mode & S_IWUSR);
}

namespace {

// The leftover copies of the file `nazwa` in the folder held open as `folder`.
int usunKopieObok(int folder, const std::string& nazwa) {
  if (nazwa.empty()) return 0;
  const int czytany = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (czytany < 0) return 0;
  DIR* d = ::fdopendir(czytany);
  if (!d) {
    ::close(czytany);
    return 0;
  }
  std::vector<std::string> kopie;
  while (const dirent* e = ::readdir(d))
    if (kopiaZapisu(e->d_name, nazwa)) kopie.emplace_back(e->d_name);
  ::closedir(d);
  int usunietych = 0;
  for (const std::string& kopia : kopie) {
    // Only a regular file of this user, and only when no save holds it now (a save keeps its
    // copy locked from creation to rename).
    const int fd = ::openat(folder, kopia.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlinkat(folder, kopia.c_str(), 0) == 0)
      ++usunietych;
    ::close(fd);
  }
  return usunietych;
}

// The copies beside the name itself, where saves of earlier versions wrote through a link.
int usunKopieObokNazwy(const std::filesystem::path& plik) {
  const std::filesystem::path folder = folderPliku(plik);
  const Uchwyt fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return fd ? usunKopieObok(fd.fd(), plik.filename().string()) : 0;
}

}  // namespace

int UsunPozostalosciZapisu(const std::filesystem::path& plik) {
  // A save through a link writes beside the link's target; saves of earlier versions wrote
  // beside the link itself.
  int usunietych = usunKopieObokNazwy(plik);
  if (std::optional<Miejsce> m = rozwiaz(plik, nullptr); m && m->przezDowiazanie)
    usunietych += usunKopieObok(m->folder.fd(), m->nazwa);
  return usunietych;
}

struct ZapisAtomowy::Stan {
  Miejsce miejsce;
  std::string tymczasowy;
  mode_t tryb = 0600;
  Uchwyt plik;
};

ZapisAtomowy::ZapisAtomowy() = default;

ZapisAtomowy::~ZapisAtomowy() { porzuc(); }

void ZapisAtomowy::porzuc() {
  if (!stan_) return;
  if (stan_->plik) ::unlinkat(stan_->miejsce.folder.fd(), stan_->tymczasowy.c_str(), 0);
  stan_.reset();
}

int ZapisAtomowy::Deskryptor() const { return stan_ ? stan_->plik.fd() : -1; }

bool ZapisAtomowy::Rozpocznij(const std::filesystem::path& nazwa, std::string* blad, bool prywatny,
                              bool zastapTylkoDoOdczytu) {
  porzuc();
  // Resolved once: every step below works in the same folder on the same name, whatever the
  // links on the way do meanwhile.
  std::optional<Miejsce> m = rozwiaz(nazwa, blad);
  if (!m || !wolnoZastapic(*m, nazwa, zastapTylkoDoOdczytu, blad)) return false;
  usunKopieObokNazwy(nazwa);
  if (m->przezDowiazanie) usunKopieObok(m->folder.fd(), m->nazwa);
  auto s = std::make_unique<Stan>();
  s->miejsce = std::move(*m);
  // A file replaced keeps its permissions (it is the user's own regular file, checked above).
  s->tryb = prywatny ? 0600 : trybZastepujacego(s->miejsce.istnieje ? &s->miejsce.st : nullptr);
  const std::string folder = folderPliku(s->miejsce.sciezka).string();
  for (int proba = 0; proba < 100 && !s->plik; ++proba) {
    s->tymczasowy = poczatekKopii(s->miejsce.nazwa) + losoweZnaki();
    // The user's alone while it is written: a copy a kill leaves behind holds the set's personal
    // data, and must not be readable by those the set itself keeps out (nor by anybody, for a
    // set that is readable by others, until it is the set).
    s->plik = Uchwyt(::openat(s->miejsce.folder.fd(), s->tymczasowy.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!s->plik && errno != EEXIST) break;
  }
  if (!s->plik) {
    ustaw(blad, "nie można utworzyć pliku w folderze " + folder + ": " + OpisBleduSystemu(errno));
    return false;
  }
  // Held until the rename, so that no other save's clean-up takes this copy for a leftover.
  ::flock(s->plik.fd(), LOCK_EX);
  stan_ = std::move(s);
  return true;
}

bool ZapisAtomowy::Dopisz(std::string_view tresc, std::string* blad) {
  if (!stan_) return false;
  if (zapiszWszystko(stan_->plik.fd(), tresc)) return true;
  const int numer = errno;
  ustaw(blad, "nie można zapisać pliku: " + OpisBleduSystemu(numer));
  errno = numer;
  return false;
}

bool ZapisAtomowy::Zatwierdz(std::string* blad, Trwalosc trwalosc) {
  if (!stan_) return false;
  Stan& s = *stan_;
  const int fd = s.plik.fd();
  const std::string folder = folderPliku(s.miejsce.sciezka).string();
  const bool utrwal = trwalosc == Trwalosc::NaDysku;
  bool dobrze = !utrwal || ::fsync(fd) == 0;
  std::string powod = dobrze ? "" : "nie można zapisać pliku: " + OpisBleduSystemu(errno);
  if (dobrze && przedZastapieniem()) przedZastapieniem()(std::filesystem::path(folder) / s.tymczasowy);
  if (dobrze && ::fchmod(fd, s.tryb) != 0) {
    dobrze = false;
    powod = "nie można nadać plikowi uprawnień: " + OpisBleduSystemu(errno);
  }
  // What took the name's place while the file was written is looked at again: another user's
  // link planted in a shared folder, or another user's file, is refused as it would have been
  // at the start; anything else is replaced itself by the rename, a link never followed.
  if (dobrze) {
    struct stat teraz {};
    if (::fstatat(s.miejsce.folder.fd(), s.miejsce.nazwa.c_str(), &teraz, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(teraz.st_mode) && !linkWolno(s.miejsce.folder.fd(), teraz)) {
        dobrze = false;
        powod = "w tym miejscu folderu wspólnego jest dowiązanie symboliczne innego użytkownika (" +
                s.miejsce.sciezka.string() + "); zapis przez nie jest zabroniony";
      } else if (!S_ISLNK(teraz.st_mode) && teraz.st_uid != ::geteuid()) {
        dobrze = false;
        powod = "plik " + s.miejsce.sciezka.string() + " należy do innego użytkownika; zapis w jego miejscu jest zabroniony";
      }
    }
  }
  if (dobrze && ::renameat(s.miejsce.folder.fd(), s.tymczasowy.c_str(), s.miejsce.folder.fd(), s.miejsce.nazwa.c_str()) != 0) {
    dobrze = false;
    powod = "nie można zastąpić pliku: " + OpisBleduSystemu(errno);
  }
  if (!dobrze) {
    ustaw(blad, powod);
    porzuc();
    return false;
  }
  const int zamkniecie = ::close(s.plik.fd());
  const int numerZamkniecia = errno;
  s.plik = Uchwyt();  // renamed: nothing left to remove
  if (zamkniecie != 0) {
    // Only a close that reports a lost write: the content was flushed before the rename.
    ustaw(blad, "nie można zapisać pliku: " + OpisBleduSystemu(numerZamkniecia));
    stan_.reset();
    return false;
  }
  if (!utrwal) {
    stan_.reset();
    return true;
  }
  // The rename itself is durable only once the folder is flushed.
  const int katalog = ::openat(s.miejsce.folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int wynik = -1;
  if (katalog >= 0) {
    wynik = synchronizacjaFolderu() ? synchronizacjaFolderu()(katalog) : ::fsync(katalog);
    const int numer = errno;
    ::close(katalog);
    errno = numer;
  }
  stan_.reset();
  if (wynik != 0) {
    ustaw(blad, "plik zapisano, ale nie udało się utrwalić zmiany w folderze " + folder + " (" +
                    OpisBleduSystemu(errno) + "); po awarii systemu plik może mieć poprzednią treść");
    return false;
  }
  return true;
}

bool ZapiszPlikAtomowo(const std::filesystem::path& nazwa, std::string_view zawartosc, std::string* blad, bool prywatny,
                       bool zastapTylkoDoOdczytu) {
  ZapisAtomowy z;
  return z.Rozpocznij(nazwa, blad, prywatny, zastapTylkoDoOdczytu) && z.Dopisz(zawartosc, blad) && z.Zatwierdz(blad);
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

unsigned TrybPlikuWMiejsce(const std::filesystem::path& plik) {
  struct stat st {};
  return trybZastepujacego(::stat(plik.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? &st : nullptr);
}

}  // namespace qv
