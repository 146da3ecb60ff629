/*
 * Reads, checks and writes DBF tables through shapelib, whose file access is replaced by hooks on
 * plain descriptors. A table is opened read-only and its description checked against the file; the
 * first lock or append reopens it for writing. Record changes sit in shapelib's one-record buffer
 * until zatwierdz writes them, with the header, under the header lock. Locks are single bytes at
 * offsets from kBazaBlokad up, so a record is locked first, then written, then committed and
 * released by odblokuj. A process-wide counter per device and inode tells how many times this
 * process has written each file.
 */
#include "platform/tables/TabelaDBF.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/core/Diagnostyka.h"
#include "platform/core/StronaKodowa852.h"
#include "platform/core/Tekst.h"
#include "platform/tables/BibliotekaShapelib.h"
#include "platform/tables/NazwyTabel.h"

namespace qv {

namespace {

// shapelib does its file work through these hooks: plain descriptors with positioned reads
// and writes, so nothing is buffered between us and the disk, and the same descriptor carries
// the record locks.
struct PlikDBF {
  int fd = -1;
  // Where the next hook read or write begins. The descriptor's own offset is not used, since pread
  // and pwrite take the position as an argument.
  off_t pozycja = 0;
};

// SAFile is an opaque pointer to shapelib. hakOtworz puts a PlikDBF behind it, so this cast holds
// only for handles made there.
PlikDBF* plikZ(SAFile f) { return reinterpret_cast<PlikDBF*>(f); }

// shapelib tries the extensions ".dbf" and ".DBF" only; the file being opened is named here so
// that "Klient.Dbf" opens as well.
thread_local const std::filesystem::path* tOtwierany = nullptr;

// Folds only the letters a to z; other bytes, such as those of Polish letters in UTF-8, must be
// equal as they stand.
bool teSameBezWielkosci(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto w = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
           return w(x) == w(y);
         });
}

SAFile hakOtworz(const char* nazwa, const char* tryb) {
  // With "Klient.Dbf" named in tOtwierany, a request for "Klient.dbf" matches apart from letter
  // case and the real name is opened. A name that does not match goes through unchanged.
  if (tOtwierany && teSameBezWielkosci(nazwa, tOtwierany->native())) nazwa = tOtwierany->c_str();
  int flagi = O_RDONLY;
  // 'w' is looked for before '+', so a mode such as "wb+" creates a file instead of opening an
  // existing one.
  if (std::strchr(tryb, 'w'))
    flagi = O_RDWR | O_CREAT | O_EXCL;  // creating never replaces an existing table
  else if (std::strchr(tryb, '+'))
    flagi = O_RDWR;
  // O_CLOEXEC keeps the descriptor out of programs this process starts. An inherited copy would
  // share the open file description and hold its record locks after the table is closed here.
  int fd = ::open(nazwa, flagi | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return reinterpret_cast<SAFile>(new PlikDBF{fd, 0});
}

// Repeats pread until everything asked for has come, the file ends or an error occurs. The result
// counts whole items, as fread does: 20 bytes read of one 32-byte item give 0, yet the position
// moves on by 20.
SAOffset hakCzytaj(void* p, SAOffset rozmiar, SAOffset ile, SAFile f) {
  PlikDBF* pl = plikZ(f);
  std::size_t chce = static_cast<std::size_t>(rozmiar * ile), jest = 0;
  while (jest < chce) {
    ssize_t n = ::pread(pl->fd, static_cast<char*>(p) + jest, chce - jest, pl->pozycja + static_cast<off_t>(jest));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    jest += static_cast<std::size_t>(n);
  }
  pl->pozycja += static_cast<off_t>(jest);
  return rozmiar ? jest / rozmiar : 0;
}

// The counterpart of hakCzytaj: short writes are continued and interrupted ones repeated, so a
// result below `ile` means that the disk refused the rest.
SAOffset hakPisz(void* p, SAOffset rozmiar, SAOffset ile, SAFile f) {
  PlikDBF* pl = plikZ(f);
  std::size_t chce = static_cast<std::size_t>(rozmiar * ile), jest = 0;
  while (jest < chce) {
    ssize_t n = ::pwrite(pl->fd, static_cast<const char*>(p) + jest, chce - jest, pl->pozycja + static_cast<off_t>(jest));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    jest += static_cast<std::size_t>(n);
  }
  pl->pozycja += static_cast<off_t>(jest);
  return rozmiar ? jest / rozmiar : 0;
}

// Only notes the new position and touches the file just for SEEK_END, where the size is asked
// afresh because another process may have appended since.
SAOffset hakSzukaj(SAFile f, SAOffset offset, int skad) {
  PlikDBF* pl = plikZ(f);
  off_t baza = 0;
  if (skad == SEEK_CUR) {
    baza = pl->pozycja;
  } else if (skad == SEEK_END) {
    struct stat st {};
    if (::fstat(pl->fd, &st) != 0) return static_cast<SAOffset>(-1);
    baza = st.st_size;
  }
  pl->pozycja = baza + static_cast<off_t>(offset);
  return 0;
}

SAOffset hakPozycja(SAFile f) { return static_cast<SAOffset>(plikZ(f)->pozycja); }
// Nothing to flush: hakPisz has already handed the bytes to the system.
int hakOproznij(SAFile) { return 0; }
// Closing the descriptor also drops the locks still held through it, so pending changes have to be
// written before this.
int hakZamknij(SAFile f) {
  PlikDBF* pl = plikZ(f);
  int w = ::close(pl->fd);
  delete pl;
  return w;
}
int hakUsun(const char* nazwa) { return ::unlink(nazwa); }
void hakBlad(const char* tekst) { DIAGNOSTYKA().trace("DBF", tekst); }
double hakAtof(const char* t) { return std::strtod(t, nullptr); }  // shapelib's own numeric reader; we never call it

SAHooks& haki() {
  // Built once, on first use, and shared by every table of the process.
  static SAHooks h = [] {
    SAHooks x{};
    x.FOpen = hakOtworz;
    x.FRead = hakCzytaj;
    x.FWrite = hakPisz;
    x.FSeek = hakSzukaj;
    x.FTell = hakPozycja;
    x.FFlush = hakOproznij;
    x.FClose = hakZamknij;
    x.Remove = hakUsun;
    x.Error = hakBlad;
    x.Atof = hakAtof;
    return x;
  }();
  return h;
}

DBFHandle uchwyt(void* p) { return static_cast<DBFHandle>(p); }

// shapelib, once a table was opened or made through it: every handle here comes from it.
const BibliotekaShapelib& shp() {
  static const BibliotekaShapelib* const f = Shapelib();
  return *f;
}

// False, with the reason, when shapelib cannot be opened: no table can be read or made then.
// Always traced too, since some callers ask for no reason: a missing library is a fault of the
// installation, never an empty table.
bool shapelibOtwarty(const std::filesystem::path& plik, std::string* blad) {
  std::string powod;
  if (Shapelib(&powod)) return true;
  powod = "nie można użyć tabeli " + plik.string() + ": " + powod;
  DIAGNOSTYKA().trace("DBF", powod);
  if (blad) *blad = std::move(powod);
  return false;
}

// Guards the map of generacje(), which tables on different threads share.
std::mutex& mutexGeneracji() {
  static std::mutex m;
  return m;
}
// Keyed by device and inode, so two objects that opened one file by different paths count
// together. The reference is returned without locking: hold mutexGeneracji for as long as it is
// used.
std::map<std::pair<unsigned long long, unsigned long long>, unsigned long long>& generacje() {
  static std::map<std::pair<unsigned long long, unsigned long long>, unsigned long long> g;
  return g;
}

// Records are numbered from 1, so kBazaBlokad itself is free and serves as the header lock; record
// 7 is locked at 1000000007. A lock may lie past the end of the file, and nothing is written at
// these offsets because of it.
constexpr long long kBazaBlokad = 1000000000LL;  // record n is locked at kBazaBlokad + n

std::string wielkie(std::string_view t) {
  std::string w(t);
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return w;
}

}  // namespace

// Every failure returns nullptr, with the reason in `blad` when the caller gave one. The table
// starts read-only; otworzDoZapisu changes that when a lock or an append needs it.
std::unique_ptr<TabelaDBF> TabelaDBF::otworz(const std::filesystem::path& plik, std::string* blad) {
  std::unique_ptr<TabelaDBF> t(new TabelaDBF());
  t->plik_ = plik;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plik, ec)) {
    if (blad) *blad = "brak pliku " + plik.string();
    return nullptr;
  }
  if (!shapelibOtwarty(plik, blad)) return nullptr;
  // hakOtworz reads this pointer during OpenLL. It is cleared right after, as it points to the
  // caller's path and must not outlive the call.
  tOtwierany = &plik;
  t->dbf_ = shp().OpenLL(plik.c_str(), "rb", &haki());
  tOtwierany = nullptr;
  if (!t->dbf_) {
    if (blad) *blad = "plik nie jest tabelą DBF: " + plik.string();
    return nullptr;
  }
  if (!t->wczytajOpis(blad)) return nullptr;
  return t;
}

// Fails when the file already exists, because hakOtworz creates with O_EXCL. If a field is
// refused, the half-made table is closed and then removed.
bool TabelaDBF::utworz(const std::filesystem::path& plik, const std::vector<OpisPola>& pola, std::string* blad) {
  if (!shapelibOtwarty(plik, blad)) return false;
  DBFHandle h = shp().CreateLL(plik.c_str(), "LDID/100", &haki());  // language driver 100: code page 852
  if (!h) {
    if (blad) *blad = "nie można utworzyć " + plik.string();
    return false;
  }
  bool dobrze = true;
  for (const OpisPola& p : pola) {
    // Dates take 8 bytes and logicals 1 whatever width the caller gave; the other types keep
    // theirs.
    int szer = p.typ == TypPolaDBF::Data ? 8 : p.typ == TypPolaDBF::Logiczne ? 1 : p.szerokosc;
    // The values of TypPolaDBF are the DBF type letters themselves, so the cast gives the native
    // type; wczytajOpis casts the other way.
    if (shp().AddNativeFieldType(h, wielkie(p.nazwa).c_str(), static_cast<char>(p.typ), szer, p.miejsca) < 0) {
      dobrze = false;
      if (blad) *blad = "złe pole " + p.nazwa;
      break;
    }
  }
  shp().Close(h);
  if (!dobrze) std::filesystem::remove(plik);
  return dobrze;
}

// Order matters: odblokujWszystkie commits and unlocks through the open handle, then anything
// still pending is written, and only then is the handle closed. dbf_ is null when opening failed
// or the description was rejected, and nothing is left to do.
TabelaDBF::~TabelaDBF() {
  if (!dbf_) return;
  odblokujWszystkie();
  DBFHandle h = uchwyt(dbf_);
  if (doZapisu_) zatwierdz();
  h->bUpdated = 0;  // the header was written under its lock; closing must not rewrite it
  shp().Close(h);
}

// Accepts the table only if its description agrees with itself and with the file. Otherwise it
// closes the handle and sets dbf_ to null, so that the destructor does not close it a second time.
bool TabelaDBF::wczytajOpis(std::string* blad) {
  DBFHandle h = uchwyt(dbf_);
  struct stat st {};
  bool zdrowy = h->nFields > 0 && h->nRecordLength > 1 && h->nHeaderLength >= 32 + 32 * h->nFields &&
                ::fstat(deskryptor(), &st) == 0 && st.st_size >= h->nHeaderLength;
  // Offset at which the next field must begin; it starts at 1, after the deletion mark. Fields of
  // widths 10 and 8 must lie at 1 and 11 and give a record length of 19.
  int suma = 1;
  std::vector<OpisPola> pola;
  for (int i = 0; zdrowy && i < h->nFields; ++i) {
    char nazwa[XBASE_FLDNAME_LEN_READ + 1] = {};
    int szer = 0, miejsca = 0;
    shp().GetFieldInfo(h, i, nazwa, &szer, &miejsca);
    char typ = shp().GetNativeFieldType(h, i);
    // Both types hold a number written as text, so the rest of the code knows only 'N'.
    if (typ == 'F') typ = 'N';
    // Field names become names of the query layer's columns: only what an xBase name may be.
    if (std::strchr("CNDLM", typ) == nullptr || szer <= 0 || !PoprawnaNazwa(nazwa)) zdrowy = false;
    if (h->panFieldOffset[i] != suma) zdrowy = false;
    suma += szer;
    pola.push_back({wielkie(nazwa), static_cast<TypPolaDBF>(typ), szer, miejsca});
  }
  if (zdrowy && suma != h->nRecordLength) zdrowy = false;
  // The field descriptors end with 0x0D, and the records begin after it: a header length that
  // is off would have every record read shifted.
  const long long koniecOpisu = 32LL + 32LL * h->nFields;
  if (zdrowy && h->nHeaderLength < koniecOpisu + 1) zdrowy = false;
  if (zdrowy) {
    unsigned char znak = 0;
    if (::pread(deskryptor(), &znak, 1, static_cast<off_t>(koniecOpisu)) != 1 || znak != 0x0D) zdrowy = false;
  }
  // The first record, when there is one, begins with its deletion mark.
  if (zdrowy && st.st_size > h->nHeaderLength) {
    unsigned char znak = 0;
    // 0x1A is the end-of-file mark, which stands here when the table has no records yet.
    if (::pread(deskryptor(), &znak, 1, h->nHeaderLength) != 1 || (znak != ' ' && znak != '*' && znak != 0x1A))
      zdrowy = false;
  }
  if (!zdrowy) {
    if (blad) *blad = "uszkodzony opis tabeli " + plik_.string();
    shp().Close(h);
    dbf_ = nullptr;
    return false;
  }
  pola_ = std::move(pola);
  urzadzenie_ = static_cast<unsigned long long>(st.st_dev);
  inode_ = static_cast<unsigned long long>(st.st_ino);
  // Called for its effect: it lowers shapelib's record count to what the file really holds before
  // anything is read.
  liczbaRekordow();
  return true;
}

int TabelaDBF::deskryptor() const { return plikZ(uchwyt(dbf_)->fp)->fd; }

// The name is trimmed and upper-cased to match pola_, whose names wczytajOpis stored in upper
// case. -1 when there is no such field.
int TabelaDBF::indeksPola(std::string_view nazwa) const {
  std::string n = wielkie(Obetnij(nazwa));
  for (std::size_t i = 0; i < pola_.size(); ++i)
    if (pola_[i].nazwa == n) return static_cast<int>(i);
  return -1;
}

// Takes the count from the disk, since other processes append too, and stores it in the handle.
// With a header of 97 bytes, records of 19 and a file of 193, 96 / 19 gives 5 whole records; a
// header saying 8 is then read as 5. The division also drops a lone end mark. If the file cannot
// be read, the last known count is returned.
int TabelaDBF::liczbaRekordow() {
  DBFHandle h = uchwyt(dbf_);
  unsigned char b[4] = {};
  struct stat st {};
  if (::pread(deskryptor(), b, 4, 4) != 4 || ::fstat(deskryptor(), &st) != 0) return h->nRecords;
  long long wNaglowku = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<long long>(b[3]) << 24);
  long long wPliku = (st.st_size - h->nHeaderLength) / h->nRecordLength;
  // A header that promises more records than the file holds (a write cut short) is read only
  // as far as the records go.
  int n = static_cast<int>(std::max(0LL, std::min(wNaglowku, wPliku)));
  // A record appended in the buffer is not in the file yet; without this the count would fall back
  // and lose it.
  if (h->bCurrentRecordModified) n = std::max(n, h->nRecords);
  if (n != h->nRecords) {
    h->nRecords = n;
    // Makes shapelib read the record again instead of serving the buffered one. A modified buffer
    // is kept, as it holds the only copy of the change.
    if (!h->bCurrentRecordModified) h->nCurrentRecord = -1;
  }
  return n;
}

int TabelaDBF::znanaLiczbaRekordow() const { return uchwyt(dbf_)->nRecords; }

void TabelaDBF::odswiez() {
  DBFHandle h = uchwyt(dbf_);
  // With no current record, the next ReadTuple goes to the disk. A modified buffer is left alone,
  // or its change would be lost.
  if (!h->bCurrentRecordModified) h->nCurrentRecord = -1;
}

// `rekord` counts from 1, shapelib from 0. A record out of range or unreadable is treated as
// blanks and so gives the empty value of the field's type. The range check uses the known count,
// so records appended by others appear only after liczbaRekordow.
Wartosc TabelaDBF::czytaj(int rekord, int pole) {
  if (pole < 0 || pole >= static_cast<int>(pola_.size())) return {};
  const OpisPola& op = pola_[static_cast<std::size_t>(pole)];
  DBFHandle h = uchwyt(dbf_);
  const char* rek = nullptr;
  if (rekord >= 1 && rekord <= h->nRecords) rek = shp().ReadTuple(h, rekord - 1);
  std::string surowy = rek ? std::string(rek + h->panFieldOffset[pole], static_cast<std::size_t>(op.szerokosc))
                           : std::string(static_cast<std::size_t>(op.szerokosc), ' ');
  switch (op.typ) {
    case TypPolaDBF::Tekst:
    case TypPolaDBF::Memo:
      return Wartosc(Cp852NaUtf8(surowy));
    case TypPolaDBF::Liczba: {
      std::string_view t = Obetnij(surowy);
      if (t.empty()) return Wartosc(Liczba());
      auto n = Liczba::parsuj(t);
      if (!n) {
        DIAGNOSTYKA().trace("DBF: zła liczba w polu " + op.nazwa + " rekordu " + std::to_string(rekord), plik_.string());
        return Wartosc(Liczba());
      }
      return Wartosc(*n);
    }
    case TypPolaDBF::Data:
      return Wartosc(Data::zRRRRMMDD(surowy));
    case TypPolaDBF::Logiczne:
      // strchr also finds the terminating NUL, so a zero byte would pass for true without the last
      // condition.
      return Wartosc(!surowy.empty() && std::strchr("TtYy", surowy[0]) != nullptr && surowy[0] != '\0');
  }
  return {};
}

// Tells apart what czytaj blurs: there a damaged number or date comes back as an empty one, here
// it gives a reason. nullopt means nothing to report, which includes a field or record out of
// range. The checks work on the raw bytes, before any conversion.
std::optional<std::string> TabelaDBF::bladWartosci(int rekord, int pole) {
  if (pole < 0 || pole >= static_cast<int>(pola_.size())) return std::nullopt;
  const OpisPola& op = pola_[static_cast<std::size_t>(pole)];
  DBFHandle h = uchwyt(dbf_);
  if (rekord < 1 || rekord > h->nRecords) return std::nullopt;
  const char* rek = shp().ReadTuple(h, rekord - 1);
  if (!rek) return "rekord nieczytelny";
  const std::string surowy(rek + h->panFieldOffset[pole], static_cast<std::size_t>(op.szerokosc));
  switch (op.typ) {
    case TypPolaDBF::Liczba: {
      const std::string_view t = Obetnij(surowy);
      if (!t.empty() && !Liczba::parsuj(t)) return "niepoprawna liczba \"" + Cp852NaUtf8(std::string(t)) + "\"";
      break;
    }
    case TypPolaDBF::Data: {
      const std::string_view t = Obetnij(surowy);
      // Not blank, yet read as an empty date: the eight characters are not a date.
      if (!t.empty() && Data::zRRRRMMDD(surowy).pusta()) return "niepoprawna data \"" + Cp852NaUtf8(std::string(t)) + "\"";
      break;
    }
    case TypPolaDBF::Tekst:
      for (unsigned char c : surowy)
        if (c < 0x20 || c == 0x7F) return "znak sterujący w tekście";
      break;
    case TypPolaDBF::Logiczne:
      if (!surowy.empty() && std::strchr("TtYyFfNn? ", surowy[0]) == nullptr) return "niepoprawna wartość logiczna";
      break;
    case TypPolaDBF::Memo:
      break;
  }
  return std::nullopt;
}

// Finds the first record the header promises but the file does not hold whole, and the field where
// the data stops. With records of 19 bytes, fields at 1 (width 10) and 11 (width 8), a header
// count of 5 and 69 data bytes, 3 records are whole and 12 bytes remain; the second field is the
// first to end beyond 12, so the result is {4, 1}. An unreadable file gives {1, -1}.
std::optional<std::pair<int, int>> TabelaDBF::obciecie() {
  DBFHandle h = uchwyt(dbf_);
  unsigned char b[4] = {};
  struct stat st {};
  if (::pread(deskryptor(), b, 4, 4) != 4 || ::fstat(deskryptor(), &st) != 0) return std::pair{1, -1};
  const long long wNaglowku = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<long long>(b[3]) << 24);
  const long long dane = std::max(0LL, static_cast<long long>(st.st_size) - h->nHeaderLength);
  if (dane >= wNaglowku * h->nRecordLength) return std::nullopt;
  const long long cale = dane / h->nRecordLength, reszta = dane % h->nRecordLength;
  // The field the cut falls into: -1 when even the record's deletion mark is missing.
  int pole = -1;
  for (int i = 0; reszta > 0 && i < static_cast<int>(pola_.size()); ++i)
    if (h->panFieldOffset[i] + pola_[static_cast<std::size_t>(i)].szerokosc > reszta) {
      pole = i;
      break;
    }
  return std::pair{static_cast<int>(cale + 1), pole};
}

// Unlike obciecie, this also reports records in the file beyond the header's count. nullopt means
// that both counts agree and no partial record follows; -1 in both counts means that the file
// could not be read.
std::optional<TabelaDBF::LiczbyRekordow> TabelaDBF::niezgodnaLiczbaRekordow() {
  DBFHandle h = uchwyt(dbf_);
  unsigned char b[4] = {};
  struct stat st {};
  if (::pread(deskryptor(), b, 4, 4) != 4 || ::fstat(deskryptor(), &st) != 0) return LiczbyRekordow{-1, -1, false};
  const long long wNaglowku = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<long long>(b[3]) << 24);
  const long long dane = std::max(0LL, static_cast<long long>(st.st_size) - h->nHeaderLength);
  const long long wPliku = dane / h->nRecordLength;
  const long long reszta = dane % h->nRecordLength;
  unsigned char ostatni = 0;
  const bool znacznikKonca =
      reszta == 1 && ::pread(deskryptor(), &ostatni, 1, static_cast<off_t>(st.st_size - 1)) == 1 && ostatni == 0x1A;
  // One extra byte is normal when it is the end mark 0x1A: 96 data bytes with records of 19 leave
  // 1. Any other remainder is a partial record.
  const bool niecaly = reszta != 0 && !znacznikKonca;
  if (wPliku == wNaglowku && !niecaly) return std::nullopt;
  return LiczbyRekordow{wNaglowku, wPliku, niecaly};
}

bool TabelaDBF::usuniety(int rekord) {
  DBFHandle h = uchwyt(dbf_);
  if (rekord < 1 || rekord > h->nRecords) return false;
  return shp().IsRecordDeleted(h, rekord - 1) != 0;
}

// Opens a second handle before closing the first, so a refusal leaves the read-only table usable.
// No record lock is lost with the old descriptor, since zablokuj and dopisz take theirs only after
// this call.
bool TabelaDBF::otworzDoZapisu() {
  if (doZapisu_) return true;
  tOtwierany = &plik_;
  DBFHandle nowy = shp().OpenLL(plik_.c_str(), "rb+", &haki());
  tOtwierany = nullptr;
  if (!nowy) {
    DIAGNOSTYKA().trace("DBF: tabela tylko do odczytu", plik_.string());
    return false;
  }
  shp().Close(uchwyt(dbf_));
  dbf_ = nowy;
  doZapisu_ = true;
  std::string blad;
  // The path may lead to a different file by now, so fields, device and inode are read anew.
  if (!wczytajOpis(&blad)) {
    DIAGNOSTYKA().trace("DBF", blad);
    doZapisu_ = false;
    return false;
  }
  return true;
}

// These locks belong to the open file description, not to the process, so two tables opened on one
// file exclude each other even within a process. A write lock needs a descriptor open for writing.
// With `czekaj` the call sleeps until the byte is free; otherwise false comes back at once.
bool TabelaDBF::blokadaBajtu(long long offset, bool zaloz, bool czekaj) {
  struct flock fl {};
  fl.l_type = zaloz ? F_WRLCK : F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offset);
  fl.l_len = 1;
  for (;;) {
    if (::fcntl(deskryptor(), czekaj ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// A lock already held is not asked for again. False means no such record number, a table that
// cannot be opened for writing, or a lock that was not obtained.
bool TabelaDBF::zablokuj(int rekord, bool czekaj) {
  if (rekord < 1) return false;
  if (blokady_.count(rekord)) return true;
  if (!otworzDoZapisu()) return false;
  if (!blokadaBajtu(kBazaBlokad + rekord, true, czekaj)) return false;
  blokady_.insert(rekord);
  odswiez();  // what another process wrote before it let go
  return true;
}

// Commits before letting go, so that whoever gets the lock next reads the finished record and not
// the one from before the change.
void TabelaDBF::odblokuj(int rekord) {
  if (!blokady_.count(rekord)) return;
  zatwierdz();
  blokadaBajtu(kBazaBlokad + rekord, false, false);
  blokady_.erase(rekord);
}

// Ends because odblokuj erases each number it is given.
void TabelaDBF::odblokujWszystkie() {
  while (!blokady_.empty()) odblokuj(*blokady_.begin());
}

bool TabelaDBF::zatwierdz() {
  if (!doZapisu_) return true;
  DBFHandle h = uchwyt(dbf_);
  if (!h->bCurrentRecordModified && !h->bUpdated) return true;
  // The header's record count is shared with every other writer: rewritten only under the
  // header lock and from the count now on the disk.
  blokadaBajtu(kBazaBlokad, true, true);
  // If this handle knows 5 records and another process has since made them 7, the header is
  // written with 7; writing 5 would cut off the other's records.
  liczbaRekordow();
  ustawDateZmiany();
  // Also writes the buffered record to the file, ahead of the header.
  shp().UpdateHeader(h);
  // Tells shapelib that the header is up to date, so that it is not written again outside the
  // lock.
  h->bUpdated = 0;
  blokadaBajtu(kBazaBlokad, false, false);
  zanotujZapis();
  return true;
}

// The value is checked and converted in full before shapelib is called, so a refusal leaves the
// record as it was. The record's lock is the caller's duty: blokady_ is not consulted here.
bool TabelaDBF::zapisz(int rekord, int pole, const Wartosc& w, std::string* blad) {
  auto odmowa = [&](std::string powod) {
    if (blad) *blad = powod;
    DIAGNOSTYKA().trace("DBF: " + powod, plik_.string());
    return false;
  };
  if (!doZapisu_) return odmowa("tabela nie jest otwarta do zapisu");
  if (pole < 0 || pole >= static_cast<int>(pola_.size())) return odmowa("brak pola");
  DBFHandle h = uchwyt(dbf_);
  if (rekord < 1 || rekord > h->nRecords) return odmowa("brak rekordu " + std::to_string(rekord));
  const OpisPola& op = pola_[static_cast<std::size_t>(pole)];
  const std::size_t szer = static_cast<std::size_t>(op.szerokosc);
  std::string bajty;
  switch (op.typ) {
    case TypPolaDBF::Tekst: {
      if (!w.brak() && !w.jestTekst()) return odmowa("pole " + op.nazwa + " przyjmuje tekst");
      // A text the code page cannot hold is refused, never written with "?" in its place:
      // the accounting product would keep the damaged text as the user's own.
      std::string brakujace;
      auto cp852 = Utf8NaCp852Dokladnie(w.jakoTekst(), &brakujace);
      if (!cp852)
        return odmowa("tekst pola " + op.nazwa + " zawiera znaki, których nie ma w stronie kodowej 852: " + brakujace);
      bajty = std::move(*cp852);
      // shapelib takes the value as a C string, so a NUL would end the text early.
      if (bajty.find('\0') != std::string::npos) return odmowa("znak NUL w polu " + op.nazwa);
      bajty.resize(szer, ' ');
      break;
    }
    case TypPolaDBF::Liczba: {
      if (!w.brak() && !w.jestLiczba()) return odmowa("pole " + op.nazwa + " przyjmuje liczbę");
      std::string t = w.jakoLiczba().tekst(op.miejsca);
      // Refused, because a number cut to the field's width would be a different number.
      if (t.size() > szer) return odmowa("liczba " + t + " nie mieści się w polu " + op.nazwa);
      // Numbers stand at the right of the field: "12.50" in a width of 8 gets three blanks in
      // front.
      bajty = std::string(szer - t.size(), ' ') + t;
      break;
    }
    case TypPolaDBF::Data:
      if (!w.brak() && !w.jestData()) return odmowa("pole " + op.nazwa + " przyjmuje datę");
      // An empty date is stored as eight blanks, which bladWartosci accepts as no date.
      bajty = w.jakoData().pusta() ? std::string(8, ' ') : w.jakoData().RRRRMMDD();
      break;
    case TypPolaDBF::Logiczne:
      if (!w.brak() && !w.jestLogiczna()) return odmowa("pole " + op.nazwa + " przyjmuje wartość logiczną");
      bajty = w.jakoLogiczna() ? "T" : "F";
      break;
    case TypPolaDBF::Memo:
      return odmowa("pola memo nie są zapisywane");
  }
  if (!shp().WriteAttributeDirectly(h, rekord - 1, pole, bajty.data())) return odmowa("zapis nieudany");
  // Each field is committed on its own, so a successful write does not wait in the buffer for the
  // unlock.
  return zatwierdz();
}

// Changes only the deletion mark; the record keeps its place, number and fields, and `usun` =
// false brings it back.
bool TabelaDBF::oznaczUsuniety(int rekord, bool usun) {
  if (!doZapisu_) return false;
  DBFHandle h = uchwyt(dbf_);
  if (rekord < 1 || rekord > h->nRecords) return false;
  if (!shp().MarkRecordDeleted(h, rekord - 1, usun ? 1 : 0)) return false;
  return zatwierdz();
}

// Returns the new record's number, or 0 on failure. The header lock spans counting, writing and
// the new header, so two processes cannot append at the same place. The commit steps are repeated
// here instead of calling zatwierdz, which would release that lock before the new record is
// locked.
int TabelaDBF::dopisz() {
  if (!otworzDoZapisu()) return 0;
  DBFHandle h = uchwyt(dbf_);
  blokadaBajtu(kBazaBlokad, true, true);
  int n = liczbaRekordow();
  std::string puste(static_cast<std::size_t>(pola_[0].szerokosc), ' ');
  int nowy = 0;
  // shapelib counts from 0, so index n is one past the last record and writing there appends: with
  // 5 records, index 5 becomes record 6. The rest of the new record is filled with blanks.
  if (shp().WriteAttributeDirectly(h, n, 0, puste.data())) {
    ustawDateZmiany();
    shp().UpdateHeader(h);
    h->bUpdated = 0;
    nowy = n + 1;
    zanotujZapis();
  }
  // Taken while the header is still locked, before another appender can move on. It must not wait:
  // a holder of a record lock may itself be waiting for the header lock in zatwierdz, and both
  // would stand still.
  if (nowy && blokadaBajtu(kBazaBlokad + nowy, true, false)) blokady_.insert(nowy);
  blokadaBajtu(kBazaBlokad, false, false);
  return nowy;
}

void TabelaDBF::ustawDateZmiany() {
  // The header carries the date of the last change, as every DBF engine keeps it.
  Data d = Data::dzisiaj();
  // The year is given as years since 1900, so 2024 goes in as 124. This only sets the handle;
  // UpdateHeader, called afterwards, puts the date in the file.
  shp().SetLastModifiedDate(uchwyt(dbf_), d.rok() - 1900, d.miesiac(), d.dzien());
}

// Called after the data has been written, so whoever sees the new number can already read the
// change.
void TabelaDBF::zanotujZapis() const {
  std::lock_guard l(mutexGeneracji());
  ++generacje()[{urzadzenie_, inode_}];
}

// 0 when this process has not written the file. An unchanged number says nothing about writes by
// other processes. find is used so that asking adds no entry to the map.
unsigned long long TabelaDBF::generacjaZapisow(unsigned long long urzadzenie, unsigned long long inode) {
  std::lock_guard l(mutexGeneracji());
  auto it = generacje().find({urzadzenie, inode});
  return it == generacje().end() ? 0 : it->second;
}

}  // namespace qv
