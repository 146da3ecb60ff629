/*
 * Runs read-only queries over DBF files through SQLite. rozbierz cuts the text into pieces and
 * przygotuj rewrites them, loading the named tables into this thread's in-memory database on the
 * way; przygotujPolecenie then compiles the text and binds the values, and uruchom collects either
 * record numbers of one table or computed values. XQLTABLICA puts a result that has rows into the
 * shared workspace, where XQLNEXT steps through it until XQLCLOSE takes it away. XQLWARTOSCTABLICA
 * and XQLEXISTSTABLICA run a query without adding to the workspace.
 */
#include "platform/tables/XQL.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/BibliotekaSqlite.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/PrzestrzenRobocza.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {

namespace {

namespace fs = std::filesystem;
using tabele::Obszar;
using tabele::Przestrzen;
using tabele::WynikZapytania;

// The column that carries each row's DBF record number; longer than any DBF field name.
constexpr const char* kKolumnaRekordu = "QV_NR_REKORDU";

void trace(const std::string& t) { DIAGNOSTYKA().trace("XQL: " + t); }

// SQLite, once this thread's database was made through it: every call below is made on that
// database or its statements.
const BibliotekaSqlite& sq() {
  // The pointer is fetched once and used unchecked, so Sqlite() must have succeeded before the
  // first call here. Baza's constructor sees to that, and the query code tests db() before it goes
  // on.
  static const BibliotekaSqlite* const f = Sqlite();
  return *f;
}

// ---------------------------------------------------------------------------------------------
// The query text in pieces: quoted literals, bracketed and quoted names, placeholders, words.

struct Zeton {
  // Blanks are kept as pieces of their own, so code that looks at a neighbouring piece has to step
  // over Bialy first. Digits count as word characters: 12 is one Slowo, while 12.5 is three
  // pieces, the word 12, a dot and the word 5.
  enum class Rodzaj { Slowo, Nazwa, Literal, Miejsce, Inny, Bialy } rodzaj;
  std::string tekst;  // as written; for Nazwa the name inside its brackets or quotes
  int numer = 0;      // placeholders
};

bool literaSlowa(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Checks quoting and shape only, not SQL grammar. On a fault it returns nullopt and writes the
// reason through blad, which must not be null.
std::optional<std::vector<Zeton>> rozbierz(std::string_view t, std::string* blad) {
  std::vector<Zeton> z;
  std::size_t i = 0;
  auto zly = [&](std::string b) {
    *blad = std::move(b);
    return std::nullopt;
  };
  while (i < t.size()) {
    char c = t[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      for (;;) {
        if (j >= t.size()) return zly("niezamknięty tekst w zapytaniu");
        if (t[j] == '\'') {
          // A doubled apostrophe belongs to the literal. In 'O''K' the pair at offsets 2 and 3 is
          // stepped over and the one at offset 5 closes it, so the piece is all six characters,
          // kept as written.
          if (j + 1 < t.size() && t[j + 1] == '\'') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      z.push_back({Zeton::Rodzaj::Literal, std::string(t.substr(i, j + 1 - i))});
      i = j + 1;
    } else if (c == '[' || c == '"') {
      char konc = c == '[' ? ']' : '"';
      std::size_t j = t.find(konc, i + 1);
      if (j == std::string_view::npos) return zly("niezamknięta nazwa w zapytaniu");
      std::string nazwa(t.substr(i + 1, j - i - 1));
      // The name is later written between double quotes with no escaping, and by XQLPARSEARRAY
      // between brackets, so one that PoprawnaNazwa refuses has to stop the query here.
      if (!PoprawnaNazwa(nazwa)) return zly("zła nazwa [" + nazwa + "]");
      z.push_back({Zeton::Rodzaj::Nazwa, nazwa});
      i = j + 1;
    } else if (c == '{') {
      std::size_t j = i + 1;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
      // j - i counts the brace and the digits, which allows one to three digits: {999} gives 4 and
      // passes, {1000} gives 5 and is refused. Whether a value exists for the number is checked by
      // the users of the pieces, so {0} still passes here.
      if (j == i + 1 || j >= t.size() || t[j] != '}' || j - i > 4) return zly("zły znak miejsca w zapytaniu");
      z.push_back({Zeton::Rodzaj::Miejsce, std::string(t.substr(i, j + 1 - i)), std::atoi(std::string(t.substr(i + 1, j - i - 1)).c_str())});
      i = j + 1;
    } else if (literaSlowa(c)) {
      std::size_t j = i;
      while (j < t.size() && literaSlowa(t[j])) ++j;
      z.push_back({Zeton::Rodzaj::Slowo, std::string(t.substr(i, j - i))});
      i = j;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      std::size_t j = i;
      while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r' || t[j] == '\n')) ++j;
      z.push_back({Zeton::Rodzaj::Bialy, std::string(t.substr(i, j - i))});
      i = j;
    } else {
      // One statement, no comments: nothing may end the query early or hide a part of it.
      if (c == ';') return zly("średnik w zapytaniu");
      if ((c == '-' && i + 1 < t.size() && t[i + 1] == '-') || (c == '/' && i + 1 < t.size() && t[i + 1] == '*'))
        return zly("komentarz w zapytaniu");
      // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and
      // be refused as control characters. With it they pass one by one as Inny and join up again
      // in the output.
      if (static_cast<unsigned char>(c) < 0x20 || c == '`') return zly("niedozwolony znak w zapytaniu");
      z.push_back({Zeton::Rodzaj::Inny, std::string(1, c)});
      ++i;
    }
  }
  return z;
}

// ---------------------------------------------------------------------------------------------
// Literals for XQLPARSE and parameters for SQLite.

std::optional<std::string> literal(const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Brak:
      return "NULL";
    case Wartosc::Rodzaj::Logiczna:
      return w.logiczna() ? "1" : "0";
    case Wartosc::Rodzaj::Liczba: {
      // In parentheses when negative, so that "A-{1}" can never become the comment "A--5".
      std::string t = w.liczba().tekst();
      return w.liczba().ujemna() ? "(" + t + ")" : t;
    }
    case Wartosc::Rodzaj::Tekst: {
      // SQL text is handed on as a C string in this file, so a zero character inside a literal
      // would cut it short; such a value has no literal form.
      if (w.tekst().find('\0') != std::string::npos) return std::nullopt;
      return "'" + Zamien(w.tekst(), "'", "''") + "'";
    }
    case Wartosc::Rodzaj::Data:
      return "'" + w.data().RRRRMMDD() + "'";
    default:
      return std::nullopt;
  }
}

bool zwiaz(sqlite3_stmt* s, int n, const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Brak:
      return sq().bind_null(s, n) == SQLITE_OK;
    case Wartosc::Rodzaj::Logiczna:
      return sq().bind_int(s, n, w.logiczna() ? 1 : 0) == SQLITE_OK;
    case Wartosc::Rodzaj::Liczba: {
      const Liczba& l = w.liczba();
      // Whole numbers are bound as 64-bit integers so that they compare exactly. One too large for
      // that throws in naInt64, and the empty catch lets it fall through to the floating-point
      // binding below.
      if (l.calkowita()) {
        try {
          return sq().bind_int64(s, n, l.naInt64()) == SQLITE_OK;
        } catch (const std::overflow_error&) {
        }
      }
      // Fractions are compared as the database holds fractional fields: as binary floating
      // point. Values read back from a row come from the file, exactly.
      return sq().bind_double(s, n, std::strtod(l.tekst().c_str(), nullptr)) == SQLITE_OK;
    }
    case Wartosc::Rodzaj::Tekst:
      return sq().bind_text(s, n, w.tekst().data(), static_cast<int>(w.tekst().size()), SQLITE_TRANSIENT) == SQLITE_OK;
    case Wartosc::Rodzaj::Data: {
      std::string d = w.data().RRRRMMDD();
      // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. It is needed because d is
      // gone on return, long before the statement runs.
      return sq().bind_text(s, n, d.data(), static_cast<int>(d.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------------
// The in-memory database of this thread and the tables loaded into it.

struct Zaladowana {
  // plik, mtime, rozmiar and generacja together identify the state of the file that was loaded;
  // zapewnij reuses the copy only if all four still match and niepewna is false. pola and indeksy
  // describe the SQLite table and must disappear together with it.
  fs::path plik;
  struct timespec mtime {};
  off_t rozmiar = 0;
  unsigned long long generacja = 0;
  bool niepewna = false;
  std::vector<OpisPola> pola;
  std::set<std::string> indeksy;
};

// Owns one compiled statement and finalizes it on every way out of a function. Copying is barred
// because two owners would finalize the same statement twice.
struct Polecenie {
  sqlite3_stmt* s = nullptr;
  Polecenie() = default;
  Polecenie(const Polecenie&) = delete;
  ~Polecenie() {
    if (s) sq().finalize(s);
  }
};

int autoryzuj(void*, int akcja, const char*, const char*, const char*, const char*) {
  // Caller queries only read: no writes, no schema changes, no ATTACH, no PRAGMA.
  switch (akcja) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
      return SQLITE_OK;
    // Anything not listed above is refused, so a query needing another kind of action fails to
    // compile until that action gets a case of its own.
    default:
      return SQLITE_DENY;
  }
}

class Baza {
 public:
  Baza() {
    // Without SQLite every query fails with the reason.
    if (!Sqlite(&powod_)) return;
    if (sq().open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      powod_ = "nie można utworzyć bazy zapytań";
      trace(powod_);
      // SQLite may hand back a handle even when opening fails, and it has to be closed all the
      // same. The null db_ afterwards is what tells callers there is no database.
      sq().close(db_);
      db_ = nullptr;
    }
  }
  ~Baza() {
    if (db_) sq().close(db_);
  }
  sqlite3* db() const { return db_; }
  // Why there is no database, when db() is null.
  const std::string& powod() const { return powod_; }

  bool wykonaj(const std::string& sql) {
    char* blad = nullptr;
    if (sq().exec(db_, sql.c_str(), nullptr, nullptr, &blad) != SQLITE_OK) {
      trace(std::string(blad ? blad : "błąd") + " w " + sql);
      sq().free(blad);
      return false;
    }
    return true;
  }

  static unsigned long long generacja(const struct stat& st) {
    return TabelaDBF::generacjaZapisow(static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
  }

  // The table loaded and up to date with its file; nullptr when it cannot be read.
  const Zaladowana* zapewnij(const std::string& nazwa, const fs::path& plik) {
    struct stat st {};
    if (::stat(plik.c_str(), &st) != 0) return nullptr;
    auto it = tabele_.find(nazwa);
    if (it != tabele_.end() && it->second.plik == plik && it->second.rozmiar == st.st_size &&
        it->second.mtime.tv_sec == st.st_mtim.tv_sec && it->second.mtime.tv_nsec == st.st_mtim.tv_nsec &&
        it->second.generacja == generacja(st) && !it->second.niepewna)
      return &it->second;
    // Dropping the table drops its indexes too, and erasing the entry forgets them in indeksy, so
    // they are built again on demand. A pointer returned earlier for this name is invalid from
    // here on.
    if (it != tabele_.end()) {
      wykonaj("DROP TABLE IF EXISTS \"" + nazwa + "\"");
      tabele_.erase(it);
    }
    Zaladowana z;
    z.plik = plik;
    // These stamps come from the stat made before the file is opened. If another process writes
    // during the load, the next query sees a difference and loads again; stamps taken afterwards
    // would pass a partly old copy off as current.
    z.mtime = st.st_mtim;
    z.rozmiar = st.st_size;
    z.generacja = generacja(st);
    // A file changed within the clock's resolution before the load may change again without
    // its time stamp moving: such a copy is loaded afresh by the next query.
    struct timespec teraz {};
    clock_gettime(CLOCK_REALTIME, &teraz);
    long long odZmiany = (teraz.tv_sec - st.st_mtim.tv_sec) * 1000000000LL + (teraz.tv_nsec - st.st_mtim.tv_nsec);
    // The limit is a tenth of a second in nanoseconds. A file changed 40 ms ago gives 40000000 and
    // is marked uncertain; one changed a second ago is not. A time stamp ahead of the clock gives
    // a negative difference and is uncertain as well.
    z.niepewna = odZmiany < 100000000LL;
    if (!zaladuj(nazwa, z)) {
      // By now zaladuj has returned and its insert statement is finalized, so no statement still
      // holds the table when it is dropped.
      wykonaj("DROP TABLE IF EXISTS \"" + nazwa + "\"");
      return nullptr;
    }
    return &tabele_.emplace(nazwa, std::move(z)).first->second;
  }

  void indeks(const std::string& tabela, const std::string& pole) {
    auto it = tabele_.find(tabela);
    if (it == tabele_.end() || it->second.indeksy.count(pole)) return;
    // A failed CREATE INDEX is traced and not recorded, so the next query asking for it tries
    // again. The query itself runs without the index, only with more rows to scan.
    if (wykonaj("CREATE INDEX \"IX_" + tabela + "_" + pole + "\" ON \"" + tabela + "\"(\"" + pole + "\")"))
      it->second.indeksy.insert(pole);
  }

  const Zaladowana* tabela(const std::string& nazwa) const {
    auto it = tabele_.find(nazwa);
    return it == tabele_.end() ? nullptr : &it->second;
  }

 private:
  bool zaladuj(const std::string& nazwa, Zaladowana& z) {
    std::string blad;
    auto t = TabelaDBF::otworz(z.plik, &blad);
    if (!t) {
      trace(blad);
      return false;
    }
    z.pola = t->pola();
    // The record number is the primary key and comes first, followed by the fields in file order.
    // The INSERT names no columns and relies on that order.
    std::string ddl = "CREATE TABLE \"" + nazwa + "\" (" + kKolumnaRekordu + " INTEGER PRIMARY KEY";
    std::string wstaw = "INSERT INTO \"" + nazwa + "\" VALUES (?";
    for (const OpisPola& p : z.pola) {
      ddl += ", \"" + p.nazwa + "\" ";
      // Text compares as the accounting product's SQL server compares it: trailing blanks
      // do not count, letter case does.
      switch (p.typ) {
        // A number field with decimals becomes REAL and one without becomes INTEGER. The choice
        // decides which branch of wartoscKolumny later reads the value.
        case TypPolaDBF::Liczba: ddl += p.miejsca ? "REAL" : "INTEGER"; break;
        case TypPolaDBF::Logiczne: ddl += "INTEGER"; break;
        case TypPolaDBF::Data: ddl += "TEXT"; break;
        default: ddl += "TEXT COLLATE RTRIM"; break;
      }
      wstaw += ", ?";
    }
    ddl += ")";
    wstaw += ")";
    if (!wykonaj(ddl)) return false;
    Polecenie ins;
    if (sq().prepare_v2(db_, wstaw.c_str(), -1, &ins.s, nullptr) != SQLITE_OK) return false;
    // All rows go in within one transaction, which spares a commit per row and lets a failed
    // insert undo the whole load with one ROLLBACK.
    wykonaj("BEGIN");
    int n = t->liczbaRekordow();
    for (int r = 1; r <= n; ++r) {
      // Records marked as deleted are left out, so queries never see them and the record numbers
      // in the table may have gaps.
      if (t->usuniety(r)) continue;
      sq().bind_int(ins.s, 1, r);
      for (std::size_t i = 0; i < z.pola.size(); ++i) {
        // Parameters count from 1 and the first holds the record number, so field 0 is bound as
        // parameter 2.
        int k = static_cast<int>(i) + 2;
        Wartosc w = t->czytaj(r, static_cast<int>(i));
        // A date is stored as the same RRRRMMDD text that zwiaz binds for a date value, so
        // comparing the texts compares the dates.
        if (z.pola[i].typ == TypPolaDBF::Data)
          zwiaz(ins.s, k, Wartosc(w.jakoData().RRRRMMDD()));
        else
          zwiaz(ins.s, k, w);
      }
      if (sq().step(ins.s) != SQLITE_DONE) {
        trace(std::string("ładowanie ") + nazwa + ": " + sq().errmsg(db_));
        wykonaj("ROLLBACK");
        return false;
      }
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
      // must precede the next record.
      sq().reset(ins.s);
    }
    wykonaj("COMMIT");
    return true;
  }

  sqlite3* db_ = nullptr;
  std::string powod_;
  std::map<std::string, Zaladowana> tabele_;
};

Baza& baza() {
  // One database per thread: loaded tables are never shared between threads and need no lock, at
  // the price of each thread loading its own copy.
  thread_local Baza b;
  return b;
}

// ---------------------------------------------------------------------------------------------
// From the caller's text to SQLite's.

struct Przygotowane {
  std::string sql;
  std::size_t pozycjaListy = 0;  // where the select list starts in `sql`
  std::vector<std::string> tabele;
  bool jednaWartosc = false;     // "@"
  bool prosta = true;            // one table, no grouping or joins: rows may be its records
};

// Words that build the statement itself; a field of the same name is always bracketed by
// its caller.
bool slowoSkladni(const std::string& w) {
  static const std::set<std::string> k = {
      "SELECT", "FROM",  "WHERE", "AND",    "OR",     "NOT",   "IN",    "IS",       "NULL",  "LIKE",
      "ORDER",  "BY",    "ASC",   "DESC",   "LIMIT",  "JOIN",  "ON",    "AS",       "INNER", "LEFT",
      "OUTER",  "CROSS", "GROUP", "HAVING", "DISTINCT", "BETWEEN", "CASE", "WHEN", "THEN",  "ELSE",
      "END",    "UNION", "ALL",   "EXISTS", "OFFSET", "ESCAPE", "COLLATE", "CAST", "GLOB", "TOP"};
  return k.count(w) > 0;
}

// The order of the steps is binding: the statement is first completed to a SELECT, then its tables
// are loaded, and only then can indexes be chosen and the SQL written, since both need the field
// names of the loaded tables.
std::optional<Przygotowane> przygotuj(std::string_view tekst, std::size_t liczbaWartosci, std::string* blad) {
  Przygotowane p;
  std::string_view t = Obetnij(tekst);
  if (!t.empty() && (t[0] == '#' || t[0] == '!' || t[0] == '@')) {
    // Of the three leading marks only @ changes anything, asking for a single value; # and ! are
    // simply removed.
    p.jednaWartosc = t[0] == '@';
    t = Obetnij(t.substr(1));
  }
  auto zetony = rozbierz(t, blad);
  if (!zetony) return std::nullopt;
  auto& z = *zetony;
  // The suffix that marks a query for the SQL server carries no meaning here.
  while (!z.empty() && z.back().rodzaj == Zeton::Rodzaj::Bialy) z.pop_back();
  if (!z.empty() && z.back().rodzaj == Zeton::Rodzaj::Slowo && z.back().tekst == "IMPORTANT_SIGN") z.pop_back();

  auto znaczace = [&](std::size_t od) {
    while (od < z.size() && z[od].rodzaj == Zeton::Rodzaj::Bialy) ++od;
    return od;
  };
  auto slowo = [&](std::size_t i) { return i < z.size() && z[i].rodzaj == Zeton::Rodzaj::Slowo ? WielkieLitery(z[i].tekst) : std::string(); };

  std::size_t pierwszy = znaczace(0);
  if (slowo(pierwszy) == "FROM") {
    // "FROM ROK" becomes "SELECT * FROM ROK". The insertion is made at pierwszy, so that index now
    // points at SELECT and the test below holds for both forms.
    z.insert(z.begin() + static_cast<long>(pierwszy), {{Zeton::Rodzaj::Slowo, "SELECT"}, {Zeton::Rodzaj::Bialy, " "}, {Zeton::Rodzaj::Inny, "*"}, {Zeton::Rodzaj::Bialy, " "}});
  }
  if (slowo(pierwszy) != "SELECT") {
    *blad = "zapytanie nie zaczyna się od SELECT ani FROM";
    return std::nullopt;
  }
  // "SELECT TOP n" of the SQL server is SQLite's "LIMIT n" at the end.
  std::optional<std::string> limit;
  std::size_t poSelect = znaczace(pierwszy + 1);
  if (slowo(poSelect) == "DISTINCT") {
    poSelect = znaczace(poSelect + 1);
    // A row of a DISTINCT result may stand for several records, so it cannot be given back as one
    // record number.
    p.prosta = false;
  }
  if (slowo(poSelect) == "TOP") {
    std::size_t n = znaczace(poSelect + 1);
    if (n >= z.size() || z[n].rodzaj != Zeton::Rodzaj::Slowo || z[n].tekst.find_first_not_of("0123456789") != std::string::npos) {
      *blad = "TOP bez liczby";
      return std::nullopt;
    }
    limit = z[n].tekst;
    // "SELECT TOP 5 STAWKA1 FROM ROK" loses the pieces from TOP to 5 here and gets " LIMIT 5" at
    // the very end of the text, after any ORDER BY.
    z.erase(z.begin() + static_cast<long>(poSelect), z.begin() + static_cast<long>(n) + 1);
  }

  // The tables: the names after FROM and JOIN (and after commas in a FROM list).
  Baza& b = baza();
  if (!b.db()) {
    *blad = b.powod();
    return std::nullopt;
  }
  std::set<std::string> polaTabel;
  for (std::size_t i = 0; i < z.size(); ++i) {
    std::string w = slowo(i);
    if (w == "JOIN" || w == "GROUP" || w == "HAVING" || w == "UNION") p.prosta = false;
    if (w != "FROM" && w != "JOIN") continue;
    // A comma straight after a table name continues the list; anything else ends it. The outer
    // loop goes over the whole text, so tables of a subquery in WHERE are loaded too, while a
    // parenthesis right after FROM is refused as a missing name.
    for (std::size_t j = znaczace(i + 1);;) {
      if (j >= z.size() || (z[j].rodzaj != Zeton::Rodzaj::Slowo && z[j].rodzaj != Zeton::Rodzaj::Nazwa)) {
        *blad = "brak nazwy tabeli po " + w;
        return std::nullopt;
      }
      std::string nazwa = WielkieLitery(z[j].tekst);
      if (!ZnanaTabela(nazwa)) {
        *blad = "nieznana tabela " + z[j].tekst;
        return std::nullopt;
      }
      auto plik = DaneHosta().znajdzTabele(nazwa);
      const Zaladowana* zt = plik ? b.zapewnij(nazwa, *plik) : nullptr;
      if (!zt) {
        *blad = "nie ma tabeli " + nazwa;
        return std::nullopt;
      }
      for (const OpisPola& op : zt->pola) polaTabel.insert(op.nazwa);
      // The piece is replaced by the upper-case name under which zapewnij created the table.
      // uruchom compares the name SQLite reports with p.tabele letter for letter and depends on
      // this.
      z[j] = {Zeton::Rodzaj::Nazwa, nazwa};
      if (std::find(p.tabele.begin(), p.tabele.end(), nazwa) == p.tabele.end()) p.tabele.push_back(nazwa);
      std::size_t k = znaczace(j + 1);
      if (k < z.size() && z[k].rodzaj == Zeton::Rodzaj::Inny && z[k].tekst == ",") {
        p.prosta = false;
        j = znaczace(k + 1);
        continue;
      }
      break;
    }
  }
  if (p.tabele.size() != 1) p.prosta = false;

  // Equality with a placeholder asks for an index on that field.
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (z[i].rodzaj != Zeton::Rodzaj::Miejsce) continue;
    std::size_t r = i;
    while (r > 0 && z[r - 1].rodzaj == Zeton::Rodzaj::Bialy) --r;
    // For "ROK.ROK_KS = {1}" the search goes backwards over blanks from the placeholder to the
    // equals sign, then to the field, then to the dot and the table. In ">= {1}" the piece before
    // the equals sign is ">", which is no name, so no index is asked for.
    if (r == 0 || z[r - 1].tekst != "=") continue;
    std::size_t f = r - 1;
    while (f > 0 && z[f - 1].rodzaj == Zeton::Rodzaj::Bialy) --f;
    if (f == 0 || (z[f - 1].rodzaj != Zeton::Rodzaj::Slowo && z[f - 1].rodzaj != Zeton::Rodzaj::Nazwa)) continue;
    std::string pole = WielkieLitery(z[f - 1].tekst);
    std::string tab;
    if (f >= 3 && z[f - 2].tekst == ".") tab = WielkieLitery(z[f - 3].tekst);
    for (const std::string& n : p.tabele) {
      if (!tab.empty() && tab != n) continue;
      const Zaladowana* zt = b.tabela(n);
      if (zt && std::any_of(zt->pola.begin(), zt->pola.end(), [&](const OpisPola& o) { return o.nazwa == pole; })) {
        b.indeks(n, pole);
        break;
      }
    }
  }

  // The text for SQLite.
  std::string sql;
  for (std::size_t i = 0; i < z.size(); ++i) {
    const Zeton& x = z[i];
    switch (x.rodzaj) {
      case Zeton::Rodzaj::Nazwa:
        sql += "\"" + x.tekst + "\"";
        break;
      case Zeton::Rodzaj::Miejsce:
        if (x.numer < 1 || static_cast<std::size_t>(x.numer) > liczbaWartosci) {
          *blad = "brak wartości dla " + x.tekst;
          return std::nullopt;
        }
        // {2} becomes ?2, so a placeholder used twice takes the same value both times.
        sql += "?" + std::to_string(x.numer);
        break;
      case Zeton::Rodzaj::Slowo: {
        std::string w = WielkieLitery(x.tekst);
        // A field named like an SQL word ("INDEX") is a name wherever it stands unbracketed.
        if (polaTabel.count(w) && !slowoSkladni(w) && sq().keyword_check(w.data(), static_cast<int>(w.size())))
          sql += "\"" + w + "\"";
        else
          sql += x.tekst;
        // Only the first SELECT sets the position; later ones belong to subqueries. Zero can mean
        // "not set yet" because the text already holds the word SELECT when the position is taken.
        if (w == "SELECT" && p.pozycjaListy == 0) p.pozycjaListy = sql.size();
        break;
      }
      default:
        sql += x.tekst;
    }
  }
  if (limit) sql += " LIMIT " + *limit;
  p.sql = std::move(sql);
  return p;
}

bool przygotujPolecenie(Polecenie& pol, const std::string& sql, const WartosciZapytania& wartosci, std::string* blad) {
  sqlite3* db = baza().db();
  if (!db) {
    *blad = baza().powod();
    return false;
  }
  // The authorizer is in force only while the caller's text is compiled. Left on, it would deny
  // the CREATE TABLE and INSERT with which zapewnij loads tables on this same connection.
  sq().set_authorizer(db, autoryzuj, nullptr);
  const char* reszta = nullptr;
  int rc = sq().prepare_v2(db, sql.c_str(), -1, &pol.s, &reszta);
  sq().set_authorizer(db, nullptr, nullptr);
  if (rc != SQLITE_OK || !pol.s) {
    *blad = std::string(sq().errmsg(db)) + " w " + sql;
    return false;
  }
  // SQLite compiles the first statement and points reszta at what follows; anything but blanks
  // there means a second statement, which is refused.
  if ((reszta && !Pusty(reszta)) || !sq().stmt_readonly(pol.s)) {
    *blad = "zapytanie nie jest jednym odczytem: " + sql;
    return false;
  }
  for (std::size_t i = 0; i < wartosci.size(); ++i) {
    // Values the query does not mention are skipped. With two values and a query using only {1},
    // binding the second would be out of SQLite's range and fail the whole query.
    if (sq().bind_parameter_index(pol.s, ("?" + std::to_string(i + 1)).c_str()) == 0) continue;
    if (!zwiaz(pol.s, static_cast<int>(i) + 1, wartosci[i])) {
      *blad = "wartości " + std::to_string(i + 1) + " nie można przekazać zapytaniu";
      return false;
    }
  }
  return true;
}

// A computed value as the field it comes from would read: its decimals, dates, logicals.
Wartosc wartoscKolumny(sqlite3_stmt* s, int k) {
  // Both names are null for a computed column, so op stays null and the value keeps the type
  // SQLite gives it. A logical field read directly comes back as logical, but a sum over it as a
  // number.
  const char* tab = sq().column_table_name(s, k);
  const char* kol = sq().column_origin_name(s, k);
  const OpisPola* op = nullptr;
  if (tab && kol)
    if (const Zaladowana* z = baza().tabela(tab))
      for (const OpisPola& o : z->pola)
        if (o.nazwa == kol) op = &o;
  switch (sq().column_type(s, k)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER: {
      long long v = sq().column_int64(s, k);
      if (op && op->typ == TypPolaDBF::Logiczne) return Wartosc(v != 0);
      return Wartosc(Liczba(v));
    }
    case SQLITE_FLOAT: {
      // A fractional field comes back to its own decimals exactly. A fraction the query
      // computes (a sum, an average) is SQLite's binary floating point: written out in full.
      char bufor[400];
      // Fixed notation avoids an exponent in the text given to Liczba::parsuj. The buffer has to
      // be this generous: the largest double takes 309 digits written out.
      auto [koniec, ec] = std::to_chars(bufor, bufor + sizeof bufor, sq().column_double(s, k), std::chars_format::fixed);
      auto l = ec == std::errc() ? Liczba::parsuj(std::string_view(bufor, static_cast<std::size_t>(koniec - bufor))) : std::nullopt;
      if (!l) {
        trace("wartość spoza zakresu liczb: " + std::string(reinterpret_cast<const char*>(sq().column_text(s, k))));
        return {};
      }
      return Wartosc(op ? ZAOKRAGLIJ(*l, op->miejsca) : *l);
    }
    default: {
      std::string t(reinterpret_cast<const char*>(sq().column_text(s, k)), static_cast<std::size_t>(sq().column_bytes(s, k)));
      if (op && op->typ == TypPolaDBF::Data) return Wartosc(Data::zRRRRMMDD(t));
      return Wartosc(std::move(t));
    }
  }
}

// Runs the query; nullopt on any fault (traced), else the rows.
std::optional<std::pair<WynikZapytania, fs::path>> uruchom(std::string_view tekst, const WartosciZapytania& wartosci,
                                                          bool tylkoWartosci = false) {
  std::string blad;
  auto p = przygotuj(tekst, wartosci.size(), &blad);
  Polecenie pol;
  if (!p || !przygotujPolecenie(pol, p->sql, wartosci, &blad)) {
    trace(blad + " [" + std::string(tekst) + "]");
    return std::nullopt;
  }
  WynikZapytania w;
  fs::path plik;
  int kolumn = sq().column_count(pol.s);
  // Rows can be record numbers only when every column comes straight from the single table.
  // COUNT(*) has no source table, so the loop below turns such a query into a result of values.
  bool rekordy = p->prosta && !p->jednaWartosc && !tylkoWartosci && kolumn > 0;
  for (int k = 0; rekordy && k < kolumn; ++k) {
    const char* tab = sq().column_table_name(pol.s, k);
    rekordy = tab && p->tabele[0] == tab;
  }
  if (rekordy) {
    // The same rows, each with its record number in front.
    std::string sql = p->sql;
    // For ROK, "SELECT * FROM" becomes "SELECT "ROK".QV_NR_REKORDU, * FROM". Only that first
    // column is read below; the fields themselves are later taken from the DBF file by record
    // number.
    sql.insert(p->pozycjaListy, std::string(" \"") + p->tabele[0] + "\"." + kKolumnaRekordu + ",");
    Polecenie zNumerami;
    if (!przygotujPolecenie(zNumerami, sql, wartosci, &blad)) {
      trace(blad);
      return std::nullopt;
    }
    int rc;
    while ((rc = sq().step(zNumerami.s)) == SQLITE_ROW) w.rekordy.push_back(sq().column_int(zNumerami.s, 0));
    if (rc != SQLITE_DONE) {
      trace(sq().errmsg(baza().db()));
      return std::nullopt;
    }
    plik = baza().tabela(p->tabele[0])->plik;
    return std::make_pair(std::move(w), plik);
  }
  w.wartosci = true;
  for (int k = 0; k < kolumn; ++k) {
    const char* n = sq().column_name(pol.s, k);
    w.kolumny.push_back(WielkieLitery(n ? n : ""));
  }
  int rc;
  while ((rc = sq().step(pol.s)) == SQLITE_ROW) {
    std::vector<Wartosc> wiersz;
    for (int k = 0; k < kolumn; ++k) wiersz.push_back(wartoscKolumny(pol.s, k));
    w.wiersze.push_back(std::move(wiersz));
    // Leaving early keeps rc at SQLITE_ROW, which is why the test after the loop accepts that code
    // besides SQLITE_DONE.
    if (p->jednaWartosc || tylkoWartosci) break;
  }
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    trace(sq().errmsg(baza().db()));
    return std::nullopt;
  }
  return std::make_pair(std::move(w), plik);
}

bool jednaWartosc(std::string_view tekst) {
  std::string_view t = Obetnij(tekst);
  return !t.empty() && t[0] == '@';
}

Obszar* biezacyWynik() {
  auto& p = Przestrzen();
  Obszar* o = p.wybranyObszar();
  // A selected area that holds a result comes first; otherwise the result opened last is used.
  // XQLCLOSE does not follow this choice and always closes the last opened.
  if (o && o->wynik) return o;
  if (p.wyniki.empty()) return nullptr;
  return &p.obszary.at(p.wyniki.back());
}

}  // namespace

bool XQLTABLICA(std::string_view tekst, const WartosciZapytania& wartosci) {
  // A query marked @ is answered with whether it gives a value. It opens no area, so there is
  // nothing to close after it.
  if (jednaWartosc(tekst)) return !XQLWARTOSCTABLICA(tekst, wartosci).brak();
  auto wynik = uruchom(tekst, wartosci);
  // A query without rows opens nothing either. An XQLCLOSE after a false return would therefore
  // close an earlier result that is still in use.
  if (!wynik || wynik->first.liczbaWierszy() == 0) return false;
  Obszar o;
  if (!wynik->first.wartosci) {
    std::string blad;
    o.tabela = TabelaDBF::otworz(wynik->second, &blad);
    if (!o.tabela) {
      trace(blad);
      return false;
    }
  }
  o.wynik = std::move(wynik->first);
  // A result made of records stands on its first record at once, so its fields can be read before
  // any XQLNEXT. A result of values has no record, hence 0.
  o.rekord = o.wynik->wartosci ? 0 : o.wynik->rekordy.front();
  auto& p = Przestrzen();
  int n = p.dodaj(std::move(o));
  p.wyniki.push_back(n);
  return true;
}

Wartosc XQLWARTOSCTABLICA(std::string_view tekst, const WartosciZapytania& wartosci) {
  auto wynik = uruchom(tekst, wartosci, true);
  if (!wynik) return {};
  const WynikZapytania& w = wynik->first;
  if (!w.wartosci || w.wiersze.empty() || w.wiersze[0].empty()) return {};
  return w.wiersze[0][0];
}

bool XQLEXISTSTABLICA(std::string_view tekst, const WartosciZapytania& wartosci) {
  auto wynik = uruchom(tekst, wartosci);
  return wynik && wynik->first.liczbaWierszy() > 0;
}

bool XQLISKNOWN(std::string_view tekst) {
  std::string blad;
  auto z = rozbierz(tekst, &blad);
  if (!z) return false;
  // The list of empty values is made as long as the highest placeholder, so that none is reported
  // as missing. The query is then compiled but never stepped, although the tables it names are
  // loaded as for a real run.
  int najwiekszy = 0;
  for (const Zeton& x : *z)
    if (x.rodzaj == Zeton::Rodzaj::Miejsce) najwiekszy = std::max(najwiekszy, x.numer);
  WartosciZapytania puste(static_cast<std::size_t>(najwiekszy));
  auto p = przygotuj(tekst, puste.size(), &blad);
  Polecenie pol;
  return p && przygotujPolecenie(pol, p->sql, puste, &blad);
}

bool XQLNEXT() {
  Obszar* o = biezacyWynik();
  if (!o) {
    trace("XQLNEXT bez otwartego wyniku");
    return false;
  }
  auto& w = *o->wynik;
  // The first call only sets the flag and stays on the first row, so a loop of the form while
  // (XQLNEXT()) does not skip it. Later calls move on by one and stop at the row count.
  if (!w.poPierwszymNastepnym) {
    w.poPierwszymNastepnym = true;
  } else if (w.pozycja < w.liczbaWierszy()) {
    ++w.pozycja;
  }
  // Past the last row the record number becomes 0, and the return value is false.
  if (!w.wartosci) o->rekord = w.pozycja < w.rekordy.size() ? w.rekordy[w.pozycja] : 0;
  if (o->tabela) o->tabela->odswiez();
  return w.pozycja < w.liczbaWierszy();
}

void XQLCLOSE() {
  auto& p = Przestrzen();
  if (p.wyniki.empty()) {
    trace("XQLCLOSE bez otwartego wyniku");
    return;
  }
  int n = p.wyniki.back();
  // The previously selected area is read before zamknij, while this one still exists. If that area
  // has been closed in the meantime, 0 is selected instead.
  int przed = p.obszary.at(n).wybranyPrzed;
  p.zamknij(n);
  p.wybrany = p.obszary.count(przed) ? przed : 0;
}

int XQLRECNO() { return RECNO(); }

bool XQLDBGOTO(int rekord) {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o || !o->tabela) {
    trace("XQLDBGOTO bez wybranej tabeli");
    return false;
  }
  // The record is read afresh from the disk after the jump. A number outside 1 to the current
  // record count leaves the area on record 0 and returns false.
  o->tabela->odswiez();
  o->rekord = rekord >= 1 && rekord <= o->tabela->liczbaRekordow() ? rekord : 0;
  return o->rekord != 0;
}

std::string XQLPARSEARRAY(std::string_view tekst, const WartosciZapytania& wartosci) {
  std::string blad;
  auto z = rozbierz(tekst, &blad);
  if (!z) {
    trace(blad + " [" + std::string(tekst) + "]");
    return "";
  }
  std::string w;
  // Values are put in piece by piece and the result is not scanned again, so a text value
  // containing {2} stays as it is, and so does {2} inside a quoted literal of the query.
  for (const Zeton& x : *z) {
    if (x.rodzaj == Zeton::Rodzaj::Miejsce) {
      if (x.numer < 1 || static_cast<std::size_t>(x.numer) > wartosci.size()) {
        trace("XQLPARSE: brak wartości dla " + x.tekst);
        return "";
      }
      auto l = literal(wartosci[static_cast<std::size_t>(x.numer) - 1]);
      if (!l) {
        trace("XQLPARSE: wartość " + x.tekst + " nie ma postaci w zapytaniu");
        return "";
      }
      w += *l;
    } else if (x.rodzaj == Zeton::Rodzaj::Nazwa) {
      w += "[" + x.tekst + "]";
    } else {
      w += x.tekst;
    }
  }
  return w;
}

}  // namespace qv
