/*
 * Keeps a record of entries (kind, key, value) in one JSON file under the user's data folder, and
 * makes keys for files and for contents. Readers and writers alike open the folder chain link by
 * link, judge each link, and then read the file through Czytaj. Changes all pass through Zmien,
 * which locks the folder, re-reads the record, applies the change, trims the list and replaces the
 * file by a rename. Readers take no lock, because the rename shows them either the old file or the
 * new one, whole. The parsed entries are shared in one cache guarded by a mutex.
 */
#include "platform/settings/CzynnosciProgramu.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Diagnostyka.h"
#include "platform/core/Json.h"
#include "platform/core/Pliki.h"
#include "platform/core/Tekst.h"
#include "platform/core/ZapisyUzytkownika.h"
#include "platform/settings/Katalogi.h"

namespace qv {

namespace {

constexpr const char* kNazwaKatalogu = "czynnosci";
constexpr const char* kNazwaPliku = "czynnosci.json";
constexpr const char* kFormat = "yearender2025-czynnosci";
constexpr int kWersja = 1;

struct Wpis {
  std::string rodzaj, klucz, wartosc;
};

// Owns one descriptor and closes it when the scope ends; -1 stands for none. Copying is off
// because two owners would close the same number twice. In Zmien that closing is also what
// releases the folder's lock, on every way out.
class Deskryptor {
 public:
  explicit Deskryptor(int fd = -1) : fd_(fd) {}
  ~Deskryptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Deskryptor(const Deskryptor&) = delete;
  Deskryptor& operator=(const Deskryptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string Opis(const std::filesystem::path& p) { return p.string(); }

// Gives the permission bits as at least four octal digits, without the file type: mode 0100644
// becomes "0644".
std::string Osemkowo(mode_t m) {
  char b[8];
  std::snprintf(b, sizeof b, "%04o", static_cast<unsigned>(m & 07777));
  return b;
}

// A folder of the record's chain or its file, as ssh judges the files it trusts: the user's own,
// and open to nobody else. The record's own folder and file the program makes for the user alone
// (0700, 0600), so any right of another user on them is more than the program gave; a folder
// above them may be read by others, but one others may write in lets them put anything in its
// place. `co`: "folder" or "plik". "" when sound, else why not.
std::string Niezaufany(const struct stat& st, const std::filesystem::path& p, bool wlasny, const char* co) {
  const std::string nazwa = std::string(co) + (wlasny ? " zapisu czynności programu " : " ") + Opis(p);
  if (st.st_uid != ::geteuid())
    return nazwa + " nie należy do użytkownika (jego właścicielem jest użytkownik o numerze " +
           std::to_string(static_cast<unsigned long>(st.st_uid)) + ")";
  // The record's own folder and file may give others no right at all, the folders above only no
  // right to write. So 0755 passes for a parent (0755 & 022 is 0) but not for the record's folder
  // (0755 & 077 is 055).
  const mode_t obcy = st.st_mode & (wlasny ? 077 : 022);
  if (obcy == 0) return {};
  const bool zapis = (st.st_mode & 022) != 0;
  const bool plik = std::string_view(co) == "plik";
  return nazwa + " ma prawa " + Osemkowo(st.st_mode) + ": " +
         (zapis ? (plik ? "mogą go zmieniać także inni użytkownicy" : "mogą w nim zapisywać także inni użytkownicy")
                : (plik ? "mogą go czytać także inni użytkownicy" : "mogą do niego zaglądać także inni użytkownicy")) +
         ", a program " + (wlasny ? std::string(plik ? "zapisuje go z prawami 0600" : "tworzy go z prawami 0700")
                                  : std::string("ufa tylko folderom, w których zapisywać może wyłącznie użytkownik")) +
         " (jeśli nikt go nie zmienił, prawa przywraca polecenie chmod " + (wlasny ? (plik ? "600 " : "700 ") : "go-w ") +
         Opis(p) + ")";
}

// One folder of the chain from the user's data folder down to the record's: `rodzic` -1 opens
// the user's data folder by its path (as the system gives it, links in it followed), any other
// opens `p`'s last name in it, never through a link. Made (0700) with `utworz` when it is not
// there. -1 with the reason otherwise (errno ENOENT, and "" as the reason, when it is not there).
int OtworzOgniwo(int rodzic, const std::filesystem::path& p, bool wlasny, bool utworz, std::string& blad) {
  // Below the first link the name is looked up in the parent's open descriptor, so the folder
  // opened lies in the very parent that was judged, even if the path has been pointed elsewhere
  // meanwhile.
  const auto otworz = [&] {
    return rodzic < 0 ? ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                      : ::openat(rodzic, p.filename().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  };
  int fd = otworz();
  if (fd < 0 && errno == ENOENT && utworz) {
    if (rodzic < 0) {
      std::error_code ec;
      // The error is not looked at here: if the parents could not be made, the mkdir below fails
      // and gives the reason.
      std::filesystem::create_directories(p.parent_path(), ec);
    }
    const int r = rodzic < 0 ? ::mkdir(p.c_str(), 0700) : ::mkdirat(rodzic, p.filename().c_str(), 0700);
    // EEXIST counts as success, as another process may have made the folder since the first
    // attempt. It is then opened and judged like one that was there all along.
    if (r != 0 && errno != EEXIST) {
      blad = "folderu " + std::string(wlasny ? "zapisu czynności programu " : "") + Opis(p) +
             " nie można utworzyć: " + OpisBleduSystemu(errno);
      // A failed mkdir can itself give ENOENT, which for the caller means a folder that is merely
      // not there, so a fixed other code is set.
      errno = EACCES;
      return -1;
    }
    fd = otworz();
  }
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int e = errno;
    if (e == ENOENT) {
      blad.clear();
    } else if (e == ELOOP || e == ENOTDIR) {
      blad = "folder " + std::string(wlasny ? "zapisu czynności programu " : "") + Opis(p) +
             " jest dowiązaniem albo nie jest folderem";
    } else {
      blad = "folderu " + std::string(wlasny ? "zapisu czynności programu " : "") + Opis(p) +
             " nie można otworzyć: " + OpisBleduSystemu(e);
    }
    errno = e;
    return -1;
  }
  struct stat st {};
  // Asks about the open descriptor and not the path, so what is judged is what the caller will
  // use.
  if (::fstat(fd, &st) != 0) {
    blad = "folderu " + Opis(p) + " nie można sprawdzić: " + OpisBleduSystemu(errno);
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  blad = Niezaufany(st, p, wlasny, "folder");
  if (!blad.empty()) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

// The record's folder, reached from the user's data folder through the program's, each of them
// judged (Niezaufany); made with `utworz` where missing, never changed where it is there. -1
// with the reason as OtworzOgniwo.
int OtworzKatalog(std::string& blad, bool utworz = false) {
  const std::filesystem::path dane = XdgDane(), program = KatalogDanychProgramu(), wlasny = KatalogCzynnosciProgramu();
  Deskryptor d(OtworzOgniwo(-1, dane, false, utworz, blad));
  if (d.fd() < 0) return -1;
  // The program's folder must lie directly in the data folder, because OtworzOgniwo looks up just
  // the last name of the path in the parent it is given. A longer way down would leave the folders
  // between unjudged.
  Deskryptor p(program.parent_path() == dane ? OtworzOgniwo(d.fd(), program, false, utworz, blad) : -1);
  if (p.fd() < 0) {
    if (program.parent_path() != dane) blad = "folder " + Opis(program) + " nie leży w folderze danych " + Opis(dane);
    return -1;
  }
  // The caller owns the descriptor returned. The two parents are closed here, which does not
  // affect a child already open.
  return OtworzOgniwo(p.fd(), wlasny, true, utworz, blad);
}

// For a reader a missing folder is no error and leaves `blad` empty. A writer cannot go on without
// the folder, so here an empty reason is filled in.
int OtworzLubUtworzKatalog(std::string& blad) {
  const int fd = OtworzKatalog(blad, true);
  if (fd < 0 && blad.empty())
    blad = "folderu zapisu czynności programu " + Opis(KatalogCzynnosciProgramu()) + " nie można otworzyć";
  return fd;
}

// The last two states differ in what Zmien does: a Nieczytelny file (the user's own, but too big
// or not parsed) is set aside and a new record begun, while an Obcy one (a link, wrong owner or
// rights, or not to be opened) is left untouched and the change refused.
enum class Odczyt { Brak, Przeczytany, Nieczytelny, Obcy };

struct Zawartosc {
  Odczyt stan = Odczyt::Brak;
  std::vector<Wpis> wpisy;
  std::string blad;  // why it cannot be read
};

bool Tekst(const WezelJson* w) { return w && w->rodzaj() == WezelJson::Rodzaj::Tekst; }

// All or nothing: one bad entry rejects the whole record. A list read in part would otherwise be
// written back by the next change, and the entries skipped would be lost.
std::optional<std::vector<Wpis>> Rozbierz(std::string_view bajty, std::string& blad) {
  std::string bladJson;
  const auto d = CzytajJson(bajty, &bladJson);
  if (!d) {
    blad = "to nie jest tekst JSON (" + bladJson + ")";
    return std::nullopt;
  }
  const WezelJson* format = d->pole("format");
  const WezelJson* wersja = d->pole("wersja");
  const WezelJson* wpisy = d->pole("wpisy");
  if (!d->jestObiekt() || !Tekst(format) || format->tekst() != kFormat) {
    blad = "brak znacznika formatu " + std::string(kFormat);
    return std::nullopt;
  }
  // Another version makes the record unreadable, so the next change sets the file aside and does
  // not overwrite it.
  if (!wersja || wersja->rodzaj() != WezelJson::Rodzaj::Liczba || wersja->tekst() != std::to_string(kWersja)) {
    blad = "nieznana wersja zapisu";
    return std::nullopt;
  }
  if (!wpisy || !wpisy->jestTablica() || wpisy->dzieci().size() > kMaksWpisowCzynnosci) {
    blad = "brak listy wpisów albo jest za długa";
    return std::nullopt;
  }
  std::vector<Wpis> w;
  w.reserve(wpisy->dzieci().size());
  for (const WezelJson& e : wpisy->dzieci()) {
    const WezelJson* r = e.pole("rodzaj");
    const WezelJson* k = e.pole("klucz");
    const WezelJson* v = e.pole("wartosc");
    // The same limits as TekstWpisu sets on writing: kind and key must not be empty, the value may
    // be.
    if (!e.jestObiekt() || !Tekst(r) || !Tekst(k) || !Tekst(v) || r->tekst().empty() || k->tekst().empty() ||
        r->tekst().size() > kMaksRodzajuCzynnosci || k->tekst().size() > kMaksKluczaCzynnosci ||
        v->tekst().size() > kMaksWartosciCzynnosci) {
      // Counted from 1: after two accepted entries the bad one is reported as number 3.
      blad = "wpis " + std::to_string(w.size() + 1) + " jest niepełny albo za długi";
      return std::nullopt;
    }
    w.push_back({r->tekst(), k->tekst(), v->tekst()});
  }
  return w;
}

// Parsed contents are kept while the file is the same (the window asks for many receipts).
struct Pamiec {
  std::mutex m;
  dev_t urzadzenie = 0;
  ino_t wezel = 0;
  // No file has this size, so a fresh cache matches nothing.
  off_t rozmiar = -1;
  timespec zmiana{};
  std::filesystem::path plik;
  std::vector<Wpis> wpisy;
};
// A function's static is built at first use, once even when several threads arrive together, and
// gives the whole process one cache.
Pamiec& PAMIEC() {
  static Pamiec p;
  return p;
}

// The checks run on the open file in a fixed order: type, owner and rights, size, and only then
// the cache or the contents. A change of rights is therefore noticed even when the entries are
// already cached. The folder's descriptor stays the caller's.
Zawartosc Czytaj(int katalog) {
  Zawartosc z;
  const std::filesystem::path plik = PlikCzynnosciProgramu();
  // O_NONBLOCK keeps the open from hanging on a FIFO under this name, which the S_ISREG test then
  // turns away. O_NOFOLLOW makes a link fail with ELOOP.
  Deskryptor fd(::openat(katalog, kNazwaPliku, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.fd() < 0) {
    const int e = errno;
    // No file yet is a normal state: Brak with an empty list, from which Zmien starts a new
    // record.
    if (e == ENOENT) return z;
    z.stan = Odczyt::Obcy;
    z.blad = e == ELOOP ? "plik zapisu czynności programu " + Opis(plik) + " jest dowiązaniem"
                        : "pliku zapisu czynności programu " + Opis(plik) + " nie można odczytać: " + OpisBleduSystemu(e);
    return z;
  }
  struct stat st {};
  if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
    z.stan = Odczyt::Obcy;
    z.blad = "plik zapisu czynności programu " + Opis(plik) + " nie jest zwykłym plikiem";
    return z;
  }
  // Another user's, or one others may read or change: nothing in it is the program's word.
  if (std::string blad = Niezaufany(st, plik, true, "plik"); !blad.empty()) {
    z.stan = Odczyt::Obcy;
    z.blad = std::move(blad);
    return z;
  }
  // Tested before the buffer is allocated, so an overgrown file costs no memory.
  if (static_cast<std::size_t>(st.st_size) > kMaksBajtowCzynnosci) {
    z.stan = Odczyt::Nieczytelny;
    z.blad = "plik zapisu czynności programu " + Opis(plik) + " jest uszkodzony (za duży)";
    return z;
  }
  {
    Pamiec& p = PAMIEC();
    std::lock_guard<std::mutex> l(p.m);
    // The file counts as unchanged when path, device, inode, size and modification time to the
    // nanosecond all agree. The entries are copied out, so a caller such as Zmien can edit its
    // list without touching the cache.
    if (p.plik == plik && p.urzadzenie == st.st_dev && p.wezel == st.st_ino && p.rozmiar == st.st_size &&
        p.zmiana.tv_sec == st.st_mtim.tv_sec && p.zmiana.tv_nsec == st.st_mtim.tv_nsec) {
      z.stan = Odczyt::Przeczytany;
      z.wpisy = p.wpisy;
      return z;
    }
  }
  std::string bajty;
  bajty.resize(static_cast<std::size_t>(st.st_size));
  std::size_t n = 0;
  // A read may give fewer bytes than asked for, so it is repeated. It stops early if the file has
  // become shorter, and the parser then gets just the bytes that were read.
  while (n < bajty.size()) {
    const ssize_t r = ::read(fd.fd(), bajty.data() + n, bajty.size() - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    n += static_cast<std::size_t>(r);
  }
  bajty.resize(n);
  std::string blad;
  auto wpisy = Rozbierz(bajty, blad);
  if (!wpisy) {
    z.stan = Odczyt::Nieczytelny;
    z.blad = "plik zapisu czynności programu " + Opis(plik) + " jest uszkodzony (" + blad + ")";
    return z;
  }
  z.stan = Odczyt::Przeczytany;
  z.wpisy = std::move(*wpisy);
  // The cache is filled only after a successful parse; a damaged file is read again, and its
  // reason given again, at each call.
  Pamiec& p = PAMIEC();
  std::lock_guard<std::mutex> l(p.m);
  p.plik = plik;
  p.urzadzenie = st.st_dev;
  p.wezel = st.st_ino;
  p.rozmiar = st.st_size;
  p.zmiana = st.st_mtim;
  p.wpisy = z.wpisy;
  return z;
}

void DopiszTekstJson(std::string& w, std::string_view t) {
  w += '"';
  for (unsigned char c : t) {
    if (c == '"' || c == '\\') {
      w += '\\';
      w += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", c);
      w += b;
    } else {
      w += static_cast<char>(c);
    }
  }
  w += '"';
}

// Writes the entries in list order, one to a line. That order is their age, oldest first, and is
// the only sign of age the record has: Przytnij drops by it, and OdczytajCzynnosc searches from
// its end.
std::string Zapisz(const std::vector<Wpis>& wpisy) {
  std::string w = "{\"format\":\"" + std::string(kFormat) + "\",\"wersja\":" + std::to_string(kWersja) + ",\"wpisy\":[";
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    w += i ? ",\n{\"rodzaj\":" : "\n{\"rodzaj\":";
    DopiszTekstJson(w, wpisy[i].rodzaj);
    w += ",\"klucz\":";
    DopiszTekstJson(w, wpisy[i].klucz);
    w += ",\"wartosc\":";
    DopiszTekstJson(w, wpisy[i].wartosc);
    w += '}';
  }
  w += "\n]}\n";
  return w;
}

// The writer's temporary copies are named so (".czynnosci.json.<pid>.<time>"): under the
// folder's lock no other writer is at work, so any one there is left by a writer that was
// stopped (killed, the machine off) before it renamed its copy, and nothing else would ever
// remove it.
constexpr std::string_view kPrzedrostekKopii = ".czynnosci.json.";

void UsunPozostawioneKopie(int katalog) {
  // closedir closes the descriptor it was given, so it gets a duplicate and the caller's stays
  // open. Both share one read position, hence the rewinddir before reading. Closing the duplicate
  // does not release the flock, which lasts while the caller's is open.
  const int kopia = ::dup(katalog);
  if (kopia < 0) return;
  DIR* d = ::fdopendir(kopia);
  if (!d) {
    ::close(kopia);
    return;
  }
  ::rewinddir(d);
  // Names are gathered first and removed after, so the folder does not change while it is being
  // listed. Files set aside as damaged have no leading dot in their names and so do not match the
  // prefix.
  std::vector<std::string> nazwy;
  while (const dirent* e = ::readdir(d))
    if (std::string_view(e->d_name).starts_with(kPrzedrostekKopii)) nazwy.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& n : nazwy) {
    struct stat st {};
    if (::fstatat(katalog, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        ::unlinkat(katalog, n.c_str(), 0) == 0)
      DIAGNOSTYKA().trace("Zapis czynności programu",
                          "usunięto niedokończoną kopię zapisu " + (KatalogCzynnosciProgramu() / n).string());
  }
}

// Needs the folder's lock, since it removes every temporary copy it finds. The text goes to a new
// file, which is flushed and then renamed over the record, so a failed or interrupted write leaves
// the old record in place.
bool ZapiszCaly(int katalog, const std::string& tresc, std::string& blad) {
  const std::filesystem::path plik = PlikCzynnosciProgramu();
  UsunPozostawioneKopie(katalog);
  char nazwa[64];
  std::snprintf(nazwa, sizeof nazwa, "%s%ld.%ld", std::string(kPrzedrostekKopii).c_str(), static_cast<long>(::getpid()),
                static_cast<long>(std::time(nullptr)));
  const int fd = ::openat(katalog, nazwa, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    blad = "pliku zapisu czynności programu " + Opis(plik) + " nie można zapisać: " + OpisBleduSystemu(errno);
    return false;
  }
  // The umask can take bits away from the mode given to openat; this sets exactly 0600.
  bool dobrze = ::fchmod(fd, 0600) == 0;
  for (std::size_t n = 0; dobrze && n < tresc.size();) {
    const ssize_t r = ::write(fd, tresc.data() + n, tresc.size() - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      dobrze = false;
      break;
    }
    n += static_cast<std::size_t>(r);
  }
  // Must come before the rename: otherwise a power cut could leave the record's name on a file
  // whose contents never reached the disk.
  dobrze = dobrze && ::fsync(fd) == 0;
  const int e = errno;
  ::close(fd);
  // The rename lives in the folder, so the folder is flushed as well to make it last.
  if (!dobrze || ::renameat(katalog, nazwa, katalog, kNazwaPliku) != 0 || ::fsync(katalog) != 0) {
    // If the writing failed, the reason is the errno saved before close; if the rename or the
    // folder's flush failed, it is the current one.
    const int e2 = dobrze ? errno : e;
    ::unlinkat(katalog, nazwa, 0);
    blad = "pliku zapisu czynności programu " + Opis(plik) + " nie można zapisać: " + OpisBleduSystemu(e2);
    return false;
  }
  return true;
}

// What an entry of a kind is, in words, and what its going means to the user.
std::string OpisOdeszlych(std::string_view rodzaj, std::size_t n) {
  const std::string ile = ": " + std::to_string(n);
  if (rodzaj == kCzynnoscUPO)
    return "ocen otrzymanych UPO" + ile + " (te UPO będą odtąd oceniane tylko na nowo, jak w zestawie przeniesionym na inne konto)";
  if (rodzaj == kCzynnoscPlikAutomatyczny)
    return "o zapisanych plikach automatycznych" + ile + " (przed zastąpieniem tych plików program zapyta)";
  if (rodzaj == kCzynnoscKorekta) return "o zestawieniach utworzonych poleceniem „Korekta”" + ile;
  return "rodzaju „" + std::string(rodzaj) + "”" + ile;
}

// Bounds the record to kMaksWpisowCzynnosci entries. What goes first is what can be made again
// at the least cost: automatic files (asked about again), then other kinds, and a receipt's
// verdict only when nothing else is left, oldest recorded first within each. The entries that
// went, in words; `nowyOdchodzi` when the one just recorded (rodzaj, klucz) would be among them.
std::string Przytnij(std::vector<Wpis>& w, std::string_view rodzaj, std::string_view klucz, bool& nowyOdchodzi) {
  const auto ranga = [](const Wpis& x) { return x.rodzaj == kCzynnoscPlikAutomatyczny ? 0 : x.rodzaj == kCzynnoscUPO ? 2 : 1; };
  std::vector<std::size_t> kolejnosc(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) kolejnosc[i] = i;
  // The sort must be stable to keep the oldest first within a rank. For the kinds receipt,
  // automatic, other, automatic at places 0 to 3 the order of leaving is 1, 3, 2, 0.
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) { return ranga(w[a]) < ranga(w[b]); });
  std::vector<bool> odchodzi(w.size(), false);
  // Precondition: the list is longer than the limit, or this unsigned subtraction wraps round.
  // Zmien tests for that; since a record read is within the limit and a change adds at most one
  // entry, the excess there is 1.
  const std::size_t nadmiar = w.size() - kMaksWpisowCzynnosci;
  std::vector<std::pair<std::string, std::size_t>> ile;
  for (std::size_t k = 0; k < nadmiar; ++k) {
    const Wpis& x = w[kolejnosc[k]];
    odchodzi[kolejnosc[k]] = true;
    // The new entry stands last, so it is reached only when no other has the same or a lower rank:
    // a correction added to a record full of receipts would itself be the one to go, while a new
    // receipt pushes out the oldest receipt.
    if (x.rodzaj == rodzaj && x.klucz == klucz) nowyOdchodzi = true;
    auto it = std::find_if(ile.begin(), ile.end(), [&](const auto& p) { return p.first == x.rodzaj; });
    if (it == ile.end())
      ile.emplace_back(x.rodzaj, 1);
    else
      ++it->second;
  }
  // Returns before `w` is changed; the caller then refuses the change and writes nothing.
  if (nowyOdchodzi) return {};
  std::vector<Wpis> zostaja;
  zostaja.reserve(kMaksWpisowCzynnosci);
  // Walks the original order and not the sorted one, so the entries that stay keep their order of
  // age.
  for (std::size_t i = 0; i < w.size(); ++i)
    if (!odchodzi[i]) zostaja.push_back(std::move(w[i]));
  w = std::move(zostaja);
  std::string t = "zapis czynności programu " + Opis(PlikCzynnosciProgramu()) + " doszedł do " +
                  std::to_string(kMaksWpisowCzynnosci) + " wpisów, więc usunięto najstarsze wpisy: ";
  for (std::size_t i = 0; i < ile.size(); ++i) t += (i ? "; " : "") + OpisOdeszlych(ile[i].first, ile[i].second);
  return t;
}

// Applied before writing so that Rozbierz accepts the entry when it is read back; one entry over a
// limit would make the whole record unreadable. Lengths are in bytes: "ł" counts as 2.
bool TekstWpisu(std::string_view t, std::size_t maks, bool mozePusty, const char* co, std::string& blad) {
  if ((!mozePusty && t.empty()) || t.size() > maks || !PoprawnyUtf8(t)) {
    blad = std::string("nie zapisano czynności programu: ") + co + " jest pusty, za długi albo nie jest tekstem UTF-8";
    return false;
  }
  return true;
}

// Re-reads, changes and replaces the record under the folder's lock.
template <class Zmiana>
bool Zmien(std::string_view rodzaj, std::string_view klucz, std::string* uwaga, Zmiana zmiana) {
  std::string blad, notka;
  // Sets `uwaga` on success as well: it then holds a remark (a damaged record set aside, old
  // entries dropped) or is empty.
  const auto wynik = [&](bool ok) {
    if (uwaga) *uwaga = ok ? notka : blad;
    return ok;
  };
  if (BezZapisowWFolderachUzytkownika()) {
    blad = "wydruk bez obsługi nie zapisuje czynności programu";
    return wynik(false);
  }
  if (!TekstWpisu(rodzaj, kMaksRodzajuCzynnosci, false, "rodzaj", blad) ||
      !TekstWpisu(klucz, kMaksKluczaCzynnosci, false, "klucz", blad))
    return wynik(false);
  Deskryptor katalog(OtworzLubUtworzKatalog(blad));
  if (katalog.fd() < 0) return wynik(false);
  // The lock is on the folder because the file itself is replaced at each write: a lock on the old
  // file would not hold back a writer that opened the new one. A signal only interrupts the wait,
  // so it is resumed.
  while (::flock(katalog.fd(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      blad = "zapisu czynności programu nie można zablokować: " + OpisBleduSystemu(errno);
      return wynik(false);
    }
  }
  // Read only once the lock is held; with an earlier reading, an entry another process wrote in
  // between would be overwritten.
  Zawartosc z = Czytaj(katalog.fd());
  if (z.stan == Odczyt::Obcy) {
    blad = z.blad;
    return wynik(false);
  }
  if (z.stan == Odczyt::Nieczytelny) {
    // Kept as it is, beside: the program's own record is never dropped unsaid. Under a name no
    // earlier one has (two set aside in one second keep both): a new link never replaces.
    const std::time_t t = std::time(nullptr);
    std::tm u{};
    gmtime_r(&t, &u);
    char chwila[32];
    std::strftime(chwila, sizeof chwila, "%Y%m%d-%H%M%S", &u);
    std::string nazwa;
    // Starts as EEXIST so that the loop is entered, and goes on only while the name is taken: the
    // second try adds "-2", the third "-3". After 1000 taken names it is still EEXIST and the
    // change is refused.
    int e = EEXIST;
    bool przeniesiony = false;
    for (int n = 1; n <= 1000 && e == EEXIST; ++n) {
      nazwa = std::string(kNazwaPliku) + ".uszkodzony-" + chwila + (n == 1 ? std::string() : "-" + std::to_string(n));
      e = ::linkat(katalog.fd(), kNazwaPliku, katalog.fd(), nazwa.c_str(), 0) == 0 ? 0 : errno;
      // A file system without hard links: moved under the name, which a rename that replaces
      // nothing only takes while it is free.
      if (e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == EMLINK) {
        e = ::renameat2(katalog.fd(), kNazwaPliku, katalog.fd(), nazwa.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
        przeniesiony = e == 0;
      }
    }
    // A hard link leaves the old name in place, so that name is removed here; after renameat2 it
    // is already gone.
    if (e != 0 || (!przeniesiony && ::unlinkat(katalog.fd(), kNazwaPliku, 0) != 0)) {
      blad = z.blad + "; nie można go odłożyć: " + OpisBleduSystemu(e != 0 ? e : errno);
      return wynik(false);
    }
    notka = z.blad + "; odłożono go jako " + (KatalogCzynnosciProgramu() / nazwa).string() +
            ", a wcześniejsze wpisy nie są uwzględniane";
  }
  // Empty when there was no record or a damaged one has just been set aside.
  std::vector<Wpis>& w = z.wpisy;
  // Dropping the earlier entry first keeps one entry to a kind and key, and puts a rewritten one
  // at the end, where it counts as the newest.
  std::erase_if(w, [&](const Wpis& x) { return x.rodzaj == rodzaj && x.klucz == klucz; });
  zmiana(w);
  if (w.size() > kMaksWpisowCzynnosci) {
    bool nowyOdchodzi = false;
    const std::string odeszly = Przytnij(w, rodzaj, klucz, nowyOdchodzi);
    if (nowyOdchodzi) {
      blad = "nie zapisano czynności programu: zapis " + Opis(PlikCzynnosciProgramu()) + " ma już " +
             std::to_string(kMaksWpisowCzynnosci) +
             " wpisów, a miejsce na ten zwolniłoby tylko usunięcie oceny otrzymanego UPO, której program nie usuwa dla "
             "wpisu innego rodzaju";
      return wynik(false);
    }
    notka += (notka.empty() ? "" : "; ") + odeszly;
  }
  if (!ZapiszCaly(katalog.fd(), Zapisz(w), blad)) return wynik(false);
  return wynik(true);
}

}  // namespace

std::filesystem::path KatalogCzynnosciProgramu() { return KatalogDanychProgramu() / kNazwaKatalogu; }
std::filesystem::path PlikCzynnosciProgramu() { return KatalogCzynnosciProgramu() / kNazwaPliku; }

// The value is checked here because Zmien sees only the kind and the key. It may be empty.
bool ZapiszCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string_view wartosc, std::string* uwaga) {
  std::string blad;
  if (!TekstWpisu(wartosc, kMaksWartosciCzynnosci, true, "wartość", blad)) {
    if (uwaga) *uwaga = blad;
    return false;
  }
  return Zmien(rodzaj, klucz, uwaga, [&](std::vector<Wpis>& w) {
    w.push_back({std::string(rodzaj), std::string(klucz), std::string(wartosc)});
  });
}

// Zmien itself drops the matching entry, so the change has nothing to add. A key that is not in
// the record is no error; the file is written again all the same.
bool UsunCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string* uwaga) {
  return Zmien(rodzaj, klucz, uwaga, [](std::vector<Wpis>&) {});
}

// Gives "" when the record can be read and also when the folder or the file is not there yet.
// Creates nothing.
std::string NieczytelnyZapisCzynnosci() {
  std::string blad;
  Deskryptor katalog(OtworzKatalog(blad));
  if (katalog.fd() < 0) return blad;
  Zawartosc z = Czytaj(katalog.fd());
  return z.stan == Odczyt::Przeczytany || z.stan == Odczyt::Brak ? std::string() : z.blad;
}

// Without a value, `uwaga` tells the cases apart: empty when there is no such entry or no record
// yet, otherwise the reason the record could not be read.
std::optional<std::string> OdczytajCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string* uwaga) {
  if (uwaga) uwaga->clear();
  std::string blad;
  Deskryptor katalog(OtworzKatalog(blad));
  if (katalog.fd() < 0) {
    if (uwaga) *uwaga = blad;
    return std::nullopt;
  }
  Zawartosc z = Czytaj(katalog.fd());
  if (z.stan != Odczyt::Przeczytany) {
    if (uwaga) *uwaga = z.blad;
    return std::nullopt;
  }
  // Searched from the end so that the newest entry wins if a file holds the same kind and key
  // twice, which Rozbierz does not reject.
  for (auto it = z.wpisy.rbegin(); it != z.wpisy.rend(); ++it)
    if (it->rodzaj == rodzaj && it->klucz == klucz) return it->wartosc;
  return std::nullopt;
}

// The key joins device, inode and absolute path: "/a b" on device 5 with inode 9 gives
// "u5:i9:/a%20b". A file moved, or replaced by a new one under the same name, thus normally gets
// another key, so after such a replacement the key must be made anew.
std::optional<std::string> KluczPlikuCzynnosci(const std::filesystem::path& plik) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(plik, ec).lexically_normal();
  if (ec) return std::nullopt;
  struct stat st {};
  // lstat does not follow a link in the last name, so a link gets no key, and neither does a
  // folder or a missing file.
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string k = "u" + std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":i" +
                  std::to_string(static_cast<unsigned long long>(st.st_ino)) + ":";
  for (unsigned char c : p.native()) {
    // "%" is escaped too (as %25), so two different paths cannot give the same text. The result is
    // plain ASCII without spaces.
    if (c > 0x20 && c < 0x7F && c != '%') {
      k += static_cast<char>(c);
    } else {
      char b[4];
      std::snprintf(b, sizeof b, "%%%02X", c);
      k += b;
    }
  }
  return k;
}

namespace {

// SHA-256 (FIPS 180-4). The record's keys need a digest no forger can match by design; the
// settings layer has no cryptographic library of its own, and the signing module's is loaded
// only to sign.
constexpr std::array<std::uint32_t, 64> kK = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `n` must be from 1 to 31, as a shift by 32 is undefined; the calls here use 2 to 25.
constexpr std::uint32_t Obrot(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

// Gives 64 lower-case hex digits that depend on the bytes alone, not on a file's name or place;
// empty input gives a key as well. The input is copied whole for padding, so memory use grows with
// it.
std::string KluczTresciCzynnosci(std::string_view bajty) {
  std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m(bajty);
  const std::uint64_t bity = static_cast<std::uint64_t>(bajty.size()) * 8;
  // Pads to a multiple of 64 bytes: 3 bytes get 0x80, 52 zeros and the 8-byte bit length 24,
  // making 64. With 56 bytes the length no longer fits in the first block, so 63 zeros follow 0x80
  // and the total is 128.
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bity >> (i * 8)) & 0xFF);
  for (std::size_t blok = 0; blok < m.size(); blok += 64) {
    std::array<std::uint32_t, 64> w{};
    // Words are put together with the highest byte first, whatever the machine's byte order. The
    // cast to unsigned char stops bytes from 0x80 up being sign-extended over the bits already
    // gathered.
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 4; ++j)
        w[i] = (w[i] << 8) | static_cast<unsigned char>(m[blok + static_cast<std::size_t>(i * 4 + j)]);
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Obrot(w[i - 15], 7) ^ Obrot(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Obrot(w[i - 2], 17) ^ Obrot(w[i - 2], 19) ^ (w[i - 2] >> 10);
      // Sums here and in the rounds are meant to wrap at 32 bits, which unsigned arithmetic
      // guarantees.
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h;
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t S1 = Obrot(v[4], 6) ^ Obrot(v[4], 11) ^ Obrot(v[4], 25);
      const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const std::uint32_t t1 = v[7] + S1 + ch + kK[i] + w[i];
      const std::uint32_t S0 = Obrot(v[0], 2) ^ Obrot(v[0], 13) ^ Obrot(v[0], 22);
      const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      const std::uint32_t t2 = S0 + maj;
      // The right side is built in full from the old values before it is assigned, so no element
      // is overwritten too early.
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    // Adding the result to the running state carries each block into the next, so the blocks must
    // be taken in order.
    for (int i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string wynik;
  for (std::uint32_t x : h) {
    char b[9];
    // The width of 8 keeps leading zeros: 0x1f is written "0000001f". Without it the key's length
    // would vary.
    std::snprintf(b, sizeof b, "%08x", x);
    wynik += b;
  }
  return wynik;
}

}  // namespace qv
