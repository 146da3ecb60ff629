/*
 * Browses OBROTYD in a work area held for the object's life, filters its records in memory and
 * hands one chosen record to the caller's block. The record numbers from rekordy are what wiersz,
 * ikona and wybierz expect; each of these selects the area and moves to the record itself, so they
 * may be called in any order. If the table did not open, the area is 0 and they give empty
 * results.
 */
#include "lib/sales/WyborDokumentSprzedazy.h"

#include <algorithm>

#include "lib/sales/HostSprzedazy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

namespace {

// The text is left untrimmed because the filter compares symbols exactly, with their padding: "FA"
// does not equal "FA ".
std::string tekstPola(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()).jakoTekst(); }

std::string pokazane(const char* n, char typ) {
  qv::Wartosc w = qv::POLE(n).value_or(qv::Wartosc());
  if (typ == 'D') return w.jakoData().tekst();
  if (typ == 'Z') return w.jakoLiczba().tekst(2);
  return std::string(qv::ObetnijPrawo(w.jakoTekst()));
}

}  // namespace

bool FiltrDokumentowSprzedazy::pasuje(const std::string& symbol, const std::string& faktura) const {
  if (qv::Pusty(faktura)) return false;
  if (symbole.empty()) return true;
  return std::find(symbole.begin(), symbole.end(), symbol) != symbole.end();
}

// The block may be empty: that is only traced when diagnostics are on, and wybierz then just moves
// to the record.
WyborDokumentSprzedazy::WyborDokumentSprzedazy(std::function<void()> wybrany) : wybrany_(std::move(wybrany)) {
  if (!wybrany_ && qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace("assert: WyborDokumentSprzedazy bez bloku");
  qv::ObszarWybrany powrot;
  const int obszar = qv::OTWORZZBIOR("OBROTYD");
  obszar_ = obszar > 0 ? obszar : 0;
  ustawFiltr({"FA ", "WZ "});
}

WyborDokumentSprzedazy::~WyborDokumentSprzedazy() {
  if (obszar_ == 0) return;
  qv::ObszarWybrany powrot;
  // Closing depends on the selection succeeding, as ZAMKNIJZBIOR names no area and would otherwise
  // act on whichever one is current.
  if (qv::WYBIERZOBSZAR(obszar_)) qv::ZAMKNIJZBIOR();
}

void WyborDokumentSprzedazy::ustawFiltr(const std::vector<std::string>& symbole) { filtr_.symbole = symbole; }

// The columns must keep the order and number of the texts in wiersz: nine with CzyWVAT, eight
// without. The hidden NIP column counts too.
std::vector<KolumnaWyboru> WyborDokumentSprzedazy::kolumny() const {
  std::vector<KolumnaWyboru> k = {{"", 1, 'U'},
                                  {"Data\rdokumentu", 10, 'D'},
                                  {"Kontrahent", 25, 'C'},
                                  {"NIP", 15, 'C', true},
                                  {"Numer faktury/\rparagonu", 25, 'C'},
                                  {"Data faktury/\rparagonu", 10, 'D'}};
  if (HostSprzed().CzyWVAT) {
    k.push_back({"Wartość\rnetto", 16, 'Z'});
    k.push_back({"Wartość\rbrutto", 16, 'Z'});
  } else {
    k.push_back({"Wartość", 16, 'Z'});
  }
  k.push_back({"Waluta", 3, 'C'});
  return k;
}

// Reads the whole table from the top on each call, so a changed filter takes effect at the next
// call.
std::vector<int> WyborDokumentSprzedazy::rekordy() const {
  std::vector<int> r;
  if (obszar_ == 0) return r;
  qv::ObszarWybrany powrot;
  qv::WYBIERZOBSZAR(obszar_);
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP())
    if (filtr_.pasuje(tekstPola("SYMBOL"), tekstPola("FAKTURA"))) r.push_back(qv::RECNO());
  return r;
}

std::vector<std::string> WyborDokumentSprzedazy::wiersz(int rekord) const {
  std::vector<std::string> w;
  if (obszar_ == 0) return w;
  qv::ObszarWybrany powrot;
  qv::WYBIERZOBSZAR(obszar_);
  qv::DBGOTO(rekord);
  w = {"", pokazane("DATA_DOK", 'D'), pokazane("NAZWA_SKR", 'C'),
       std::string(qv::Obetnij(tekstPola("NIP_KOD") + tekstPola("NIP"))), pokazane("FAKTURA", 'C'),
       pokazane("DATA_FAKT", 'D'), pokazane("WARTOSC_D", 'Z')};
  if (HostSprzed().CzyWVAT) w.push_back(pokazane("WARTOSC_F", 'Z'));
  w.push_back(pokazane("WALUTA", 'C'));
  return w;
}

IkonaDokumentu WyborDokumentSprzedazy::ikona(int rekord) const {
  if (obszar_ == 0) return IkonaDokumentu::Brak;
  qv::ObszarWybrany powrot;
  qv::WYBIERZOBSZAR(obszar_);
  qv::DBGOTO(rekord);
  // The icon call takes no record, so the area must already stand on the right one.
  return DurazodKsiegowe::ikona();
}

bool WyborDokumentSprzedazy::wybierz(int rekord) {
  if (uzyty_ || obszar_ == 0) return false;
  // Set before the block runs, so a second call made from inside the block is refused as well.
  uzyty_ = true;
  // The block runs with the browsed table selected and standing on the chosen document.
  qv::WYBIERZOBSZAR(obszar_);
  qv::DBGOTO(rekord);
  if (wybrany_) wybrany_();
  return true;
}

}  // namespace vivevodo
