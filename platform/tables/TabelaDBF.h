#pragma once
// One DBF file of the accounting product, read and written through shapelib's DBF API.
//
// Text is held in code page 852 in the file and in UTF-8 here. The file is read without any
// buffering of our own or of the C library, so a record read after another process changed it
// is the record on the disk. A table is opened for reading; it is reopened for writing only
// when the caller locks or appends (zapisywalna), so a table that is only read is never
// written to. Record locks are advisory byte locks on the file, at the offsets DBF engines use
// (one byte at 1000000000 + record number), held per open table: they exclude other
// processes and other open tables of the same file in this process.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Wartosc.h"

namespace qv {

enum class TypPolaDBF : char { Tekst = 'C', Liczba = 'N', Data = 'D', Logiczne = 'L', Memo = 'M' };

struct OpisPola {
  std::string nazwa;  // upper case, as the file holds it
  TypPolaDBF typ = TypPolaDBF::Tekst;
  int szerokosc = 0;
  int miejsca = 0;
};

class TabelaDBF {
 public:
  // The table, or nullptr (and a reason) when the file is missing or is no sound DBF file.
  static std::unique_ptr<TabelaDBF> otworz(const std::filesystem::path& plik, std::string* blad = nullptr);
  // Creates an empty table with these fields (code page 852); false when it cannot.
  static bool utworz(const std::filesystem::path& plik, const std::vector<OpisPola>& pola, std::string* blad = nullptr);

  ~TabelaDBF();
  TabelaDBF(const TabelaDBF&) = delete;
  TabelaDBF& operator=(const TabelaDBF&) = delete;

  const std::filesystem::path& plik() const { return plik_; }
  const std::vector<OpisPola>& pola() const { return pola_; }
  // The field's index, letter case ignored; -1 when the table has no such field.
  int indeksPola(std::string_view nazwa) const;

  // The records now in the file (read afresh from its header, never more than the file holds).
  int liczbaRekordow();
  // The count as last read, without asking the disk.
  int znanaLiczbaRekordow() const;

  // Field values of record `rekord` (1-based). A record out of range reads as the blank record:
  // the empty value of each field's type. Text keeps its trailing blanks.
  Wartosc czytaj(int rekord, int pole);
  bool usuniety(int rekord);
  // What is wrong with the stored value of a field, in words; none when it reads as it is: a
  // number that is no number ("12a.5", "*****"), a date that is no day, a control character in
  // a text. czytaj gives such a value as its type's empty one; a reader that must not take a
  // damaged value for a real one asks here.
  std::optional<std::string> bladWartosci(int rekord, int pole);
  // Where a file cut short ends: the first record its header promises that the file does not
  // hold whole (from 1) and the field the cut falls into (-1: before the first field); none
  // when every record is there.
  std::optional<std::pair<int, int>> obciecie();
  // The record count the header gives and the whole records the file's size gives (the
  // end-of-file mark after them allowed), when the two differ or a record cut short follows
  // them: a header that counts fewer records than the file holds hides the rest from every
  // reader, one that counts more promises records that are not there.
  struct LiczbyRekordow {
    long long wNaglowku, wPliku;
    bool niecaly;  // bytes after the whole records that are no end-of-file mark
  };
  std::optional<LiczbyRekordow> niezgodnaLiczbaRekordow();
  // The record as it is on the disk now, not as read before.
  void odswiez();

  // Writing needs the table reopened for writing and, by the callers' rule, a lock on the
  // record. A value that does not fit the field (a number too wide, a text for a number) is
  // refused; nothing is written then.
  bool zapisywalna() const { return doZapisu_; }
  bool otworzDoZapisu();
  bool zapisz(int rekord, int pole, const Wartosc& wartosc, std::string* blad = nullptr);
  bool oznaczUsuniety(int rekord, bool usun);
  // Appends a blank record and locks it; its number, or 0 when it cannot.
  int dopisz();

  // Record locks of this open table; `czekaj` waits for another holder to let go.
  bool zablokuj(int rekord, bool czekaj);
  void odblokuj(int rekord);
  void odblokujWszystkie();
  bool zablokowany(int rekord) const { return blokady_.count(rekord) > 0; }

  // Counts the writes of this process to the file (device and inode), so the query layer
  // knows to reload a table even when the write did not change the file's time stamp.
  static unsigned long long generacjaZapisow(unsigned long long urzadzenie, unsigned long long inode);

 private:
  TabelaDBF() = default;
  bool wczytajOpis(std::string* blad);
  bool zatwierdz();
  bool blokadaBajtu(long long offset, bool zaloz, bool czekaj);
  int deskryptor() const;
  void zanotujZapis() const;
  void ustawDateZmiany();

  std::filesystem::path plik_;
  void* dbf_ = nullptr;  // DBFHandle
  bool doZapisu_ = false;
  std::vector<OpisPola> pola_;
  std::set<int> blokady_;
  unsigned long long urzadzenie_ = 0, inode_ = 0;
};

}  // namespace qv
