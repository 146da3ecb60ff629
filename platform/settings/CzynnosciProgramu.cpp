#include "platform/settings/CzynnosciProgramu.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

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

// The folder opened without following a link, and only when it is the user's own; -1 with the
// reason otherwise (errno ENOENT, and "" as the reason, when it is not there).
int OtworzKatalog(std::string& blad) {
  const std::filesystem::path k = KatalogCzynnosciProgramu();
  const int fd = ::open(k.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (e == ENOENT) {
      blad.clear();
    } else if (e == ELOOP || e == ENOTDIR) {
      blad = "folder zapisu czynności programu " + Opis(k) + " jest dowiązaniem albo nie jest folderem";
    } else {
      blad = "folderu zapisu czynności programu " + Opis(k) + " nie można otworzyć: " + OpisBleduSystemu(e);
    }
    errno = e;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    blad = "folder zapisu czynności programu " + Opis(k) + " nie należy do użytkownika";
    errno = EPERM;
    return -1;
  }
  return fd;
}

// The folder, made (0700) when it is not there; the user's own folder of looser mode is narrowed.
int OtworzLubUtworzKatalog(std::string& blad) {
  int fd = OtworzKatalog(blad);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    std::filesystem::create_directories(KatalogCzynnosciProgramu().parent_path(), ec);
    if (::mkdir(KatalogCzynnosciProgramu().c_str(), 0700) != 0 && errno != EEXIST) {
      blad = "folderu zapisu czynności programu " + Opis(KatalogCzynnosciProgramu()) +
             " nie można utworzyć: " + OpisBleduSystemu(errno);
      return -1;
    }
    fd = OtworzKatalog(blad);
  }
  if (fd < 0) {
    if (blad.empty())
      blad = "folderu zapisu czynności programu " + Opis(KatalogCzynnosciProgramu()) + " nie można otworzyć";
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
    blad = "folderowi zapisu czynności programu " + Opis(KatalogCzynnosciProgramu()) +
           " nie można nadać praw tylko dla użytkownika: " + OpisBleduSystemu(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

enum class Odczyt { Brak, Przeczytany, Nieczytelny, Obcy };

struct Zawartosc {
  Odczyt stan = Odczyt::Brak;
  std::vector<Wpis> wpisy;
  std::string blad;  // why it cannot be read
};

bool Tekst(const WezelJson* w) { return w && w->rodzaj() == WezelJson::Rodzaj::Tekst; }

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
    if (!e.jestObiekt() || !Tekst(r) || !Tekst(k) || !Tekst(v) || r->tekst().empty() || k->tekst().empty() ||
        r->tekst().size() > kMaksRodzajuCzynnosci || k->tekst().size() > kMaksKluczaCzynnosci ||
        v->tekst().size() > kMaksWartosciCzynnosci) {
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
  off_t rozmiar = -1;
  timespec zmiana{};
  std::filesystem::path plik;
  std::vector<Wpis> wpisy;
};
Pamiec& PAMIEC() {
  static Pamiec p;
  return p;
}

Zawartosc Czytaj(int katalog) {
  Zawartosc z;
  const std::filesystem::path plik = PlikCzynnosciProgramu();
  Deskryptor fd(::openat(katalog, kNazwaPliku, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.fd() < 0) {
    const int e = errno;
    if (e == ENOENT) return z;
    z.stan = Odczyt::Obcy;
    z.blad = e == ELOOP ? "plik zapisu czynności programu " + Opis(plik) + " jest dowiązaniem"
                        : "pliku zapisu czynności programu " + Opis(plik) + " nie można odczytać: " + OpisBleduSystemu(e);
    return z;
  }
  struct stat st {};
  if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    z.stan = Odczyt::Obcy;
    z.blad = "plik zapisu czynności programu " + Opis(plik) + " nie jest zwykłym plikiem użytkownika";
    return z;
  }
  if (static_cast<std::size_t>(st.st_size) > kMaksBajtowCzynnosci) {
    z.stan = Odczyt::Nieczytelny;
    z.blad = "plik zapisu czynności programu " + Opis(plik) + " jest uszkodzony (za duży)";
    return z;
  }
  {
    Pamiec& p = PAMIEC();
    std::lock_guard<std::mutex> l(p.m);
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

bool ZapiszCaly(int katalog, const std::string& tresc, std::string& blad) {
  const std::filesystem::path plik = PlikCzynnosciProgramu();
  char nazwa[64];
  std::snprintf(nazwa, sizeof nazwa, ".%s.%ld.%ld", kNazwaPliku, static_cast<long>(::getpid()),
                static_cast<long>(std::time(nullptr)));
  const int fd = ::openat(katalog, nazwa, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    blad = "pliku zapisu czynności programu " + Opis(plik) + " nie można zapisać: " + OpisBleduSystemu(errno);
    return false;
  }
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
  dobrze = dobrze && ::fsync(fd) == 0;
  const int e = errno;
  ::close(fd);
  if (!dobrze || ::renameat(katalog, nazwa, katalog, kNazwaPliku) != 0 || ::fsync(katalog) != 0) {
    const int e2 = dobrze ? errno : e;
    ::unlinkat(katalog, nazwa, 0);
    blad = "pliku zapisu czynności programu " + Opis(plik) + " nie można zapisać: " + OpisBleduSystemu(e2);
    return false;
  }
  return true;
}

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
  while (::flock(katalog.fd(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      blad = "zapisu czynności programu nie można zablokować: " + OpisBleduSystemu(errno);
      return wynik(false);
    }
  }
  Zawartosc z = Czytaj(katalog.fd());
  if (z.stan == Odczyt::Obcy) {
    blad = z.blad;
    return wynik(false);
  }
  if (z.stan == Odczyt::Nieczytelny) {
    // Kept as it is, beside: the program's own record is never dropped unsaid.
    char nazwa[96];
    std::snprintf(nazwa, sizeof nazwa, "%s.uszkodzony-%ld", kNazwaPliku, static_cast<long>(std::time(nullptr)));
    if (::renameat(katalog.fd(), kNazwaPliku, katalog.fd(), nazwa) != 0) {
      blad = z.blad + "; nie można go odłożyć: " + OpisBleduSystemu(errno);
      return wynik(false);
    }
    notka = z.blad + "; odłożono go jako " + (KatalogCzynnosciProgramu() / nazwa).string() +
            ", a wcześniejsze wpisy nie są uwzględniane";
  }
  std::vector<Wpis>& w = z.wpisy;
  std::erase_if(w, [&](const Wpis& x) { return x.rodzaj == rodzaj && x.klucz == klucz; });
  zmiana(w);
  if (w.size() > kMaksWpisowCzynnosci) w.erase(w.begin(), w.begin() + static_cast<long>(w.size() - kMaksWpisowCzynnosci));
  if (!ZapiszCaly(katalog.fd(), Zapisz(w), blad)) return wynik(false);
  return wynik(true);
}

}  // namespace

std::filesystem::path KatalogCzynnosciProgramu() { return KatalogDanychProgramu() / kNazwaKatalogu; }
std::filesystem::path PlikCzynnosciProgramu() { return KatalogCzynnosciProgramu() / kNazwaPliku; }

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

bool UsunCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string* uwaga) {
  return Zmien(rodzaj, klucz, uwaga, [](std::vector<Wpis>&) {});
}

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
  for (auto it = z.wpisy.rbegin(); it != z.wpisy.rend(); ++it)
    if (it->rodzaj == rodzaj && it->klucz == klucz) return it->wartosc;
  return std::nullopt;
}

std::optional<std::string> KluczPlikuCzynnosci(const std::filesystem::path& plik) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(plik, ec).lexically_normal();
  if (ec) return std::nullopt;
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string k = "u" + std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":i" +
                  std::to_string(static_cast<unsigned long long>(st.st_ino)) + ":";
  for (unsigned char c : p.native()) {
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

constexpr std::uint32_t Obrot(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

std::string KluczTresciCzynnosci(std::string_view bajty) {
  std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m(bajty);
  const std::uint64_t bity = static_cast<std::uint64_t>(bajty.size()) * 8;
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bity >> (i * 8)) & 0xFF);
  for (std::size_t blok = 0; blok < m.size(); blok += 64) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 4; ++j)
        w[i] = (w[i] << 8) | static_cast<unsigned char>(m[blok + static_cast<std::size_t>(i * 4 + j)]);
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Obrot(w[i - 15], 7) ^ Obrot(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Obrot(w[i - 2], 17) ^ Obrot(w[i - 2], 19) ^ (w[i - 2] >> 10);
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
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string wynik;
  for (std::uint32_t x : h) {
    char b[9];
    std::snprintf(b, sizeof b, "%08x", x);
    wynik += b;
  }
  return wynik;
}

}  // namespace qv
