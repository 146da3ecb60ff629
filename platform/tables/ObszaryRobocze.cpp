/*
 * Keeps xBase-style work areas for each thread: open tables and query results, with at most one
 * selected. OTWORZZBIOR finds a file, stands on its first undeleted record and selects the new
 * area; field access, moves and locks then act on the selection. Writing a field or deleting with
 * USUNREKORD requires a lock on the current record. A query result either points to records of a
 * table or holds computed values (wartosci), and the latter are read by row position instead of
 * record number. Record number 0 stands for no current record.
 */
#include "platform/tables/ObszaryRobocze.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/BiezacyRekord.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/PrzestrzenRobocza.h"

namespace qv {

namespace tabele {

// Takes the lowest free number, so with areas 1 and 3 open the next is 2. Numbers are therefore
// reused, and the growing id tells a new area from a closed one with the same number.
int PrzestrzenRobocza::dodaj(Obszar o) {
  int n = 1;
  while (obszary.count(n)) ++n;
  // Has to be read before the new area becomes the selected one, or the way back would lead to
  // itself.
  o.wybranyPrzed = wybrany;
  o.id = ++ostatnieId;
  obszary.emplace(n, std::move(o));
  wybrany = n;
  return n;
}

Obszar* PrzestrzenRobocza::wybranyObszar() {
  auto it = obszary.find(wybrany);
  return it == obszary.end() ? nullptr : &it->second;
}

// The id must match too, so a remembered number that now belongs to another table yields null.
Obszar* PrzestrzenRobocza::obszar(int numer, unsigned long long id) {
  auto it = obszary.find(numer);
  return it != obszary.end() && it->second.id == id ? &it->second : nullptr;
}

// The number leaves the map and both lists together; ZAMKNIJZBIOR looks up the last entry of
// tabele with at(), which throws for an area that is gone. Pointers to the closed area become
// invalid.
void PrzestrzenRobocza::zamknij(int numer) {
  obszary.erase(numer);
  std::erase(tabele, numer);
  std::erase(wyniki, numer);
  if (wybrany == numer) wybrany = 0;
}

PrzestrzenRobocza& Przestrzen() {
  thread_local PrzestrzenRobocza p;
  return p;
}

}  // namespace tabele

using tabele::Obszar;
using tabele::Przestrzen;

namespace {

void trace(const std::string& t) { DIAGNOSTYKA().trace("Tabele: " + t); }

// The current row of a result of computed values, or nullptr past its end.
const std::vector<Wartosc>* wierszWartosci(const Obszar& o) {
  const auto& w = *o.wynik;
  return w.pozycja < w.wiersze.size() ? &w.wiersze[w.pozycja] : nullptr;
}

int kolumnaWyniku(const Obszar& o, std::string_view nazwa) {
  // The name sought is in capitals, so a column is found only if the result's kolumny hold
  // capitals as well.
  std::string n = WielkieLitery(Obetnij(nazwa));
  const auto& k = o.wynik->kolumny;
  auto it = std::find(k.begin(), k.end(), n);
  return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

// The first record from `od` on, in direction `krok`, that is not deleted; 0 past either end.
int nieusuniety(TabelaDBF& t, int od, int krok) {
  // The count on the disk is asked for again only at the end of the records known, where
  // another writer may have appended.
  int n = t.znanaLiczbaRekordow();
  // With three records known and the third deleted, a forward search from 3 reaches 4, asks for
  // the count again, and gives 0 if it is still 3. A backward search ends when r falls below 1.
  for (int r = od; r >= 1;) {
    if (r > n) {
      n = t.liczbaRekordow();
      if (r > n) return 0;
    }
    if (!t.usuniety(r)) return r;
    r += krok;
  }
  return 0;
}

void ustawWiersz(Obszar& o) {
  auto& w = *o.wynik;
  // The row position is translated into the table's record number; a position past the last row
  // gives 0, which DBEOF reports as the end. Results of computed values leave the record number
  // alone.
  if (!w.wartosci) o.rekord = w.pozycja < w.rekordy.size() ? w.rekordy[w.pozycja] : 0;
  if (o.tabela) o.tabela->odswiez();
}

// Guards the operations that need a real table: with nothing selected, or a result without a
// table, it leaves a trace and gives null.
Obszar* wybranyZTabela(const char* operacja) {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o || !o->tabela) {
    trace(std::string(operacja) + ": nie wybrano tabeli");
    return nullptr;
  }
  return o;
}

std::string wielkie(std::string_view t) { return WielkieLitery(t); }

// The initialiser installs a reader that looks fields up in the selected area of the calling
// thread. ISFIELDVAR is asked first, so a name that is no field gives nullopt without the trace
// POLE would write.
const bool kCzytnikZainstalowany = [] {
  UstawCzytnikBiezacegoRekordu([](std::string_view nazwa) -> std::optional<std::string> {
    if (!ISFIELDVAR(nazwa)) return std::nullopt;
    auto w = POLE(nazwa);
    if (!w) return std::nullopt;
    return TekstPolaRekordu(*w);
  });
  return true;
}();

}  // namespace

std::string TekstPolaRekordu(const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Tekst:
      return w.tekst();
    case Wartosc::Rodzaj::Liczba:
      return w.liczba().tekst();
    case Wartosc::Rodzaj::Data:
      return w.data().RRRRMMDD();
    case Wartosc::Rodzaj::Logiczna:
      return w.logiczna() ? "T" : "F";
    default:
      return "";
  }
}

int OTWORZZBIOR(std::string_view nazwaLubSciezka) {
  (void)kCzytnikZainstalowany;
  auto plik = DaneHosta().znajdzTabele(nazwaLubSciezka);
  if (!plik) {
    trace("nie ma tabeli " + std::string(nazwaLubSciezka));
    return -1;
  }
  std::string blad;
  // The area is added only after the file has opened, so a failed open leaves the selection as it
  // was.
  auto t = TabelaDBF::otworz(*plik, &blad);
  if (!t) {
    trace(blad);
    return -1;
  }
  Obszar o;
  o.tabela = std::move(t);
  // A table that is empty or has only deleted records still opens, with record 0.
  o.rekord = nieusuniety(*o.tabela, 1, 1);
  auto& p = Przestrzen();
  int n = p.dodaj(std::move(o));
  p.tabele.push_back(n);
  return n;
}

void ZAMKNIJZBIOR(bool przywroc) {
  auto& p = Przestrzen();
  int numer = 0;
  // The selected area is closed if it is a table; when a query result or nothing is selected, the
  // table opened last is closed instead.
  if (Obszar* o = p.wybranyObszar(); o && !o->wynik) {
    numer = p.wybrany;
  } else if (!p.tabele.empty()) {
    numer = p.tabele.back();
  }
  if (!numer) {
    trace("ZAMKNIJZBIOR: żadna tabela nie jest otwarta");
    return;
  }
  // Must be read before zamknij erases the area that holds it.
  int przed = p.obszary.at(numer).wybranyPrzed;
  bool byl = p.wybrany == numer;
  p.zamknij(numer);
  // When przywroc is set, the area selected before this table was opened is selected again, or
  // none if it has been closed since. Otherwise a selection that lay elsewhere stays.
  if (przywroc)
    p.wybrany = p.obszary.count(przed) ? przed : 0;
  else if (byl)
    p.wybrany = 0;
}

void ZAMKNIJWSZYSTKIE() {
  auto& p = Przestrzen();
  // The id counter is not reset, so ids remembered from before do not match areas opened later.
  p.obszary.clear();
  p.tabele.clear();
  p.wyniki.clear();
  p.wybrany = 0;
}

int WYBRANYOBSZAR() { return Przestrzen().wybrany; }

bool WYBIERZOBSZAR(int numer) {
  auto& p = Przestrzen();
  // Number 0 is accepted and leaves nothing selected.
  if (numer != 0 && !p.obszary.count(numer)) {
    trace("nie ma obszaru " + std::to_string(numer));
    return false;
  }
  p.wybrany = numer;
  return true;
}

bool ISFIELDVAR(std::string_view nazwa) {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o) return false;
  if (o->wynik && o->wynik->wartosci) return kolumnaWyniku(*o, nazwa) >= 0;
  return o->tabela && o->tabela->indeksPola(nazwa) >= 0;
}

std::optional<Wartosc> POLE(std::string_view nazwa) {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o) {
    trace("odczyt pola " + std::string(nazwa) + " bez wybranego obszaru");
    return std::nullopt;
  }
  if (o->wynik && o->wynik->wartosci) {
    int k = kolumnaWyniku(*o, nazwa);
    if (k < 0) {
      trace("wynik zapytania nie ma pola " + std::string(nazwa));
      return std::nullopt;
    }
    const auto* w = wierszWartosci(*o);
    // Past the last row a known column gives an empty value, whereas an unknown column gives
    // nullopt.
    return w ? (*w)[static_cast<std::size_t>(k)] : Wartosc();
  }
  int i = o->tabela->indeksPola(nazwa);
  if (i < 0) {
    trace("tabela " + o->tabela->plik().filename().string() + " nie ma pola " + std::string(nazwa));
    return std::nullopt;
  }
  return o->tabela->czytaj(o->rekord, i);
}

bool ZAPISZPOLE(std::string_view nazwa, const Wartosc& wartosc) {
  Obszar* o = wybranyZTabela("zapis pola");
  if (!o) return false;
  int i = o->tabela->indeksPola(nazwa);
  if (i < 0) {
    trace("zapis: tabela " + o->tabela->plik().filename().string() + " nie ma pola " + std::string(nazwa));
    return false;
  }
  // The lock must be on the current record itself; one left on another record does not allow the
  // write.
  if (o->rekord < 1 || !o->tabela->zablokowany(o->rekord)) {
    trace("zapis pola " + wielkie(nazwa) + " bez blokady rekordu");
    return false;
  }
  return o->tabela->zapisz(o->rekord, i, wartosc);
}

bool DBGOTOP() {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o) return false;
  if (o->wynik) {
    o->wynik->pozycja = 0;
    ustawWiersz(*o);
    return o->wynik->liczbaWierszy() > 0;
  }
  o->tabela->odswiez();
  o->rekord = nieusuniety(*o->tabela, 1, 1);
  return o->rekord != 0;
}

bool DBSKIP(int ile) {
  Obszar* o = Przestrzen().wybranyObszar();
  if (!o) return false;
  if (o->wynik) {
    auto& w = *o->wynik;
    // Signed arithmetic lets a step back go below zero before it is clamped: position 2 with -5
    // gives -3 and becomes 0. In ten rows, 8 with 5 gives 13 and becomes 10, one past the last
    // row, so the result is false.
    long long poz = static_cast<long long>(w.pozycja) + ile;
    w.pozycja = static_cast<std::size_t>(std::clamp<long long>(poz, 0, static_cast<long long>(w.liczbaWierszy())));
    ustawWiersz(*o);
    return w.pozycja < w.liczbaWierszy();
  }
  o->tabela->odswiez();
  int krok = ile < 0 ? -1 : 1;
  // Each step counts one undeleted record: from 2, with 3 deleted, a skip of 2 lands on 5. From
  // the end, a forward skip does nothing, while a backward one starts at the last record.
  for (int k = 0; k < std::abs(ile) && (o->rekord != 0 || krok < 0); ++k) {
    int od = o->rekord == 0 ? o->tabela->liczbaRekordow() : o->rekord + krok;
    int r = nieusuniety(*o->tabela, od, krok);
    if (r == 0 && krok < 0) break;  // stays on the first record
    o->rekord = r;
  }
  return o->rekord != 0;
}

bool DBGOTO(int rekord) {
  Obszar* o = wybranyZTabela("DBGOTO");
  if (!o) return false;
  o->tabela->odswiez();
  // Deleted records are not skipped here, so a caller can stand on one; a number out of range
  // moves to 0.
  o->rekord = rekord >= 1 && rekord <= o->tabela->liczbaRekordow() ? rekord : 0;
  return o->rekord != 0;
}

bool DBEOF() {
  Obszar* o = Przestrzen().wybranyObszar();
  // With nothing selected the answer is the end, so a loop that runs until DBEOF stops at once.
  if (!o) return true;
  if (o->wynik && o->wynik->wartosci) return wierszWartosci(*o) == nullptr;
  return o->rekord == 0;
}

int RECNO() {
  Obszar* o = Przestrzen().wybranyObszar();
  return o && o->tabela ? o->rekord : 0;
}

int RECCOUNT() {
  Obszar* o = Przestrzen().wybranyObszar();
  // Counts deleted records too.
  return o && o->tabela ? o->tabela->liczbaRekordow() : 0;
}

namespace {
bool zablokujBiezacy(bool czekaj) {
  Obszar* o = wybranyZTabela("blokada rekordu");
  if (!o || o->rekord < 1) return false;
  if (o->tabela->zablokowany(o->rekord)) return true;
  // Older locks of this table are released before a new one is requested, so they are lost even if
  // the request fails.
  o->tabela->odblokujWszystkie();
  return o->tabela->zablokuj(o->rekord, czekaj);
}
}  // namespace

bool RECLOCK() { return zablokujBiezacy(false); }
bool FORCERECLOCK() { return zablokujBiezacy(true); }

void RECUNLOCK() {
  Obszar* o = Przestrzen().wybranyObszar();
  if (o && o->tabela) o->tabela->odblokujWszystkie();
}

bool RECAPPEND() {
  Obszar* o = wybranyZTabela("RECAPPEND");
  if (!o) return false;
  // Locks held in this table are given up before the append, whether or not it succeeds; on
  // failure the current record stays where it was.
  o->tabela->odblokujWszystkie();
  int n = o->tabela->dopisz();
  if (!n) {
    trace("nie można dopisać rekordu do " + o->tabela->plik().string());
    return false;
  }
  o->rekord = n;
  return true;
}

bool USUNREKORD() {
  Obszar* o = wybranyZTabela("USUNREKORD");
  if (!o || o->rekord < 1) return false;
  if (!o->tabela->zablokowany(o->rekord)) {
    trace("usunięcie rekordu bez blokady");
    return false;
  }
  // The position does not move, so the deleted record stays current until the caller moves on.
  return o->tabela->oznaczUsuniety(o->rekord, true);
}

bool COPYRECORD(int obszarZrodlowy, int obszarDocelowy, const std::vector<std::string>& pominPola) {
  auto& p = Przestrzen();
  auto zr = p.obszary.find(obszarZrodlowy), cel = p.obszary.find(obszarDocelowy);
  if (zr == p.obszary.end() || cel == p.obszary.end() || !zr->second.tabela || !cel->second.tabela || zr->second.rekord < 1) {
    trace("COPYRECORD: brak obszaru, tabeli lub rekordu");
    return false;
  }
  TabelaDBF& z = *zr->second.tabela;
  TabelaDBF& c = *cel->second.tabela;
  // Kept in a variable because source and destination may be the same area, whose current record
  // becomes the new one below.
  int rekordZ = zr->second.rekord;
  c.odblokujWszystkie();
  int n = c.dopisz();
  if (!n) return false;
  cel->second.rekord = n;
  bool dobrze = true;
  for (std::size_t i = 0; i < c.pola().size(); ++i) {
    const OpisPola& op = c.pola()[i];
    if (std::find_if(pominPola.begin(), pominPola.end(), [&](const std::string& x) { return wielkie(x) == op.nazwa; }) != pominPola.end())
      continue;
    int j = z.indeksPola(op.nazwa);
    // A field is copied only when the source has one of the same name and type; the others keep
    // what the append gave them.
    if (j < 0 || z.pola()[static_cast<std::size_t>(j)].typ != op.typ) continue;
    // The write stands before &&, so one failed field does not stop the rest from being copied.
    dobrze = c.zapisz(n, static_cast<int>(i), z.czytaj(rekordZ, j)) && dobrze;
  }
  return dobrze;
}

bool XQLDELETERECORD(std::string_view) {
  Obszar* o = wybranyZTabela("XQLDELETERECORD");
  if (!o || o->rekord < 1) return false;
  // A lock the caller already held is kept afterwards; one taken here is released again.
  bool mialBlokade = o->tabela->zablokowany(o->rekord);
  if (!mialBlokade && !o->tabela->zablokuj(o->rekord, false)) {
    trace("XQLDELETERECORD: rekord zablokowany przez innego");
    return false;
  }
  bool w = o->tabela->oznaczUsuniety(o->rekord, true);
  if (!mialBlokade) o->tabela->odblokuj(o->rekord);
  return w;
}

}  // namespace qv
