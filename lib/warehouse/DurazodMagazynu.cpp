/*
 * Classifies warehouse documents for VAT and works out three amounts that settlements add or take
 * away. The yes/no tests reduce a transaction type, and where needed a VAT register, to numbers
 * and compare them with fixed codes; several are built from others, so a changed code list reaches
 * its callers too. The amount methods first settle the document key, then query tables or call
 * wartoscDokumentuNetto. Queries change which record the field reads refer to, so the key is taken
 * from the current record before a query is opened. The e-invoice amounts also depend on a reader
 * installed beforehand in the shared public state.
 */
#include "lib/warehouse/DurazodMagazynu.h"

#include <algorithm>
#include <initializer_list>

#include "lib/basics/Pole.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;
using qv::Wartosc;

namespace {

Liczba typ(const Wartosc& n) { return Pole::TYP_FAKT(n).jakoLiczba(); }
Liczba rejestr(const Wartosc& n) { return Pole::REJESTR(n).jakoLiczba(); }

bool jeden(const Liczba& x, std::initializer_list<int> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](int k) { return x == Liczba(k); });
}

}  // namespace

// The list is fetched on the first call and the same vector is handed out afterwards, so callers
// may keep the reference. Its order defines the positions in a TabelaStawek.
const std::vector<int>& DurazodMagazynu::wszystkieStawki() {
  static const std::vector<int> kody = StawkiVAT::wszystkieStawki();
  return kody;
}

Wartosc DurazodMagazynu::samofakturowanie() { return qv::POLE("LFAKT_SF").value_or(Wartosc()); }

bool DurazodMagazynu::importUslug(const W& n) { return jeden(typ(n), {7, 19}); }
// Type 3 is split by register: above 1 it is an import, exactly 1 is an export (eksportTowarow),
// and a register of 0 is neither.
bool DurazodMagazynu::importTowarow(const W& n, const W& r) { return typ(n) == Liczba(3) && rejestr(r) > Liczba(1); }
bool DurazodMagazynu::importTowarow33a(const W& n) { return typ(n) == Liczba(16); }

// The type is resolved once into t, so the tests below work on one number. The exception for 26
// must come before the last test, whose list also holds 26. Result: 2, 9, 4 and 6 give true, 26
// and other types false.
bool DurazodMagazynu::odwrotneObciazenie(const W& n) {
  Wartosc t(typ(n));
  if (podatnikiemJestNabywca(t)) return true;
  if (pozaTerytoriumKrajuBezOdwrotnegoObciazenia(t)) return false;
  return pozaTerytoriumKraju(t);
}

bool DurazodMagazynu::mechanizmPodzielonejPlatnosci(const W& n) { return typ(n) == Liczba(20); }
bool DurazodMagazynu::eksportTowarow(const W& n, const W& r) { return typ(n) == Liczba(3) && rejestr(r) == Liczba(1); }
bool DurazodMagazynu::wewnatrzwspolnotowaDostawaTowarow(const W& n, const W& r) {
  return typ(n) == Liczba(1) && rejestr(r) == Liczba(1);
}
// Shares type 1 with the intra-Community supply test; the register decides, 1 for a supply and 2
// or more for an acquisition.
bool DurazodMagazynu::wewnatrzwspolnotoweNabycieTowarow(const W& n, const W& r) {
  return typ(n) == Liczba(1) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::wewnatrzwspolnotoweNabycieSrodkaTransportu(const W& n, const W& r) {
  return typ(n) == Liczba(5) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::wewnatrzwspolnotoweNabyciePaliwSilnikowych(const W& n, const W& r) {
  return typ(n) == Liczba(10) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::podatnikiemJestNabywca(const W& n) { return jeden(typ(n), {2, 9}); }
bool DurazodMagazynu::pozaTerytoriumKraju(const W& n) { return jeden(typ(n), {4, 6, 26}); }
bool DurazodMagazynu::pozaTerytoriumKrajuBezOdwrotnegoObciazenia(const W& n) { return typ(n) == Liczba(26); }
bool DurazodMagazynu::pozaTerytoriumKrajuArt100(const W& n) { return typ(n) == Liczba(6); }
bool DurazodMagazynu::podatekNaleznySpisZNatury(const W& n) { return typ(n) == Liczba(12); }

// The register is checked first: type 1 in register 1 counts, the same type in register 2 does
// not.
bool DurazodMagazynu::doWyliczeniaProporcji(const W& n, const W& r) {
  if (rejestr(r) != Liczba(1)) return false;
  return jeden(typ(n), {0, 1, 2, 3, 4, 6, 9, 11, 20, 26});
}

bool DurazodMagazynu::OneStopShopLubImportOneStopShop(const W& n) { return OSS(n) || IOSS(n); }
bool DurazodMagazynu::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(const W& n) { return typ(n) == Liczba(21); }
bool DurazodMagazynu::wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(const W& n) { return typ(n) == Liczba(23); }
bool DurazodMagazynu::OSS(const W& n) {
  return wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(n) || wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(n);
}
bool DurazodMagazynu::IOSS(const W& n) { return sprzedazNaOdlegloscTowarowImportowanych(n); }
bool DurazodMagazynu::sprzedazNaOdlegloscTowarowImportowanych(const W& n) { return typ(n) == Liczba(22); }
bool DurazodMagazynu::ktorakolwiekKrajowa(const W& n) { return jeden(typ(n), {0, 11}); }
bool DurazodMagazynu::wartosciDokumentuZapisaneWWalucieObcej(const W& n) { return OneStopShopLubImportOneStopShop(n); }

// The two lists are disjoint and cover 0 to 24 and 26. A new type has to be entered in one of
// them, otherwise it ends in the error, as 25 does.
bool DurazodMagazynu::wymaganyKodPL(const W& n) {
  Liczba t = typ(n);
  if (jeden(t, {0, 2, 3, 4, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 20, 26})) return false;
  if (jeden(t, {1, 5, 6, 7, 10, 19, 21, 22, 23, 24})) return true;
  qv::RAISEERROR("Nieobsługiwany typ transakcji " + qv::STRTRIM(t));
}

namespace {

constexpr std::string_view kDokument = "FROM OBROTYD WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";

struct KluczDokumentu {
  Wartosc rok, symbol, miesiac, numer;
};

// A key argument left out is the current record's field of the same name.
KluczDokumentu klucz(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  // Only an absent argument is replaced; a zero or an empty text that was passed stays part of the
  // key.
  auto albo = [](const Wartosc& w, const char* pole) { return w.brak() ? qv::POLE(pole).value_or(Wartosc()) : w; };
  return {albo(r, "ROK"), albo(s, "SYMBOL"), albo(m, "MIESIAC"), albo(n, "NUMER")};
}

struct CzytnikKSeF {
  CzytnikWezlaKSeF czytnik;
};

}  // namespace

CzytnikWezlaKSeF UstawCzytnikWezlaKSeF(CzytnikWezlaKSeF czytnik) {
  auto& c = qv::StanPubliczny::Instancja().Czesc<CzytnikKSeF>().czytnik;
  // After the swap the parameter holds the previous reader, which the caller can keep and install
  // again later.
  std::swap(c, czytnik);
  return czytnik;
}

Liczba DurazodMagazynu::funduszPromocji(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer,
                                        const W& cOpis, const W& nStawka) {
  KluczDokumentu k = klucz(nRok, cSymbol, nMiesiac, nNumer);
  std::string opis = cOpis.brak() ? OPIS(Wartosc(), "OBROTYD") : cOpis.jakoTekst();
  // The percent signs are literal characters of the marker, not wildcards. Without the marker no
  // document value is computed.
  if (opis.find("%funduszPromocji%") == std::string::npos) return Liczba::z("0.00");
  Liczba stawka = nStawka.jestLiczba() ? nStawka.liczba() : Liczba::z("0.001");
  // The net value summed over the document's lines: the header's stored value may lag
  // behind them, and a correction counts by what it changes.
  Liczba netto = wartoscDokumentuNetto(k.rok, k.symbol, k.miesiac, k.numer);
  // A net value of 12345.67 at the default rate gives 12.34567, rounded to 12.35.
  return qv::ZAOKRAGLIJ(netto * stawka, 2);
}

Liczba DurazodMagazynu::wartoscZWezlaRozliczen(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer) {
  KluczDokumentu k = klucz(nRok, cSymbol, nMiesiac, nNumer);
  Liczba wynik;
  if (!qv::XQL(kDokument, k.rok, k.symbol, k.miesiac, k.numer)) return wynik;
  // The field is tested first, so a table without KSEF_EX counts as having no data. The value is
  // held in a local because the query is closed before the reader runs.
  Wartosc dane = qv::ISFIELDVAR("KSEF_EX") ? qv::POLE("KSEF_EX").value_or(Wartosc()) : Wartosc();
  qv::XQLCLOSE();
  // Empty extension data have no settlement section; filled ones need the host's reader, and
  // a document whose charges cannot be read must not be settled without them.
  if (dane.brak() || (dane.jestTekst() && qv::Pusty(dane.tekst()))) return wynik;
  const auto& czytnik = qv::StanPubliczny::Instancja().Czesc<CzytnikKSeF>().czytnik;
  if (!czytnik) qv::RAISEERROR("Brak obsługi danych KSeF dokumentu (KSeFEX): nie można ustalić rozliczeń dokumentu");
  for (const Liczba& x : czytnik("RozliczenieObciazenia", dane)) wynik += x;
  // Charges of 10 and 5 with a deduction of 3 give 12; the result is negative when deductions
  // exceed charges.
  for (const Liczba& x : czytnik("RozliczenieOdliczenia", dane)) wynik -= x;
  return wynik;
}

Liczba DurazodMagazynu::kaucja(const W& nRok, const W& cSymbol, const W& nMiesiac, const W& nNumer) {
  KluczDokumentu k = klucz(nRok, cSymbol, nMiesiac, nNumer);
  Liczba wynik;
  const auto& u = Host().oUstawieniaFirmy;
  if (!u || qv::Pusty(u->KAUCJA)) return wynik;
  constexpr std::string_view kSymbole = "FA |KFA|FZ |KFZ|FP |WZ+|WZ |KWZ";
  std::string symbol = k.symbol.jakoTekst();
  // Symbols are three characters wide, padded with a blank. The length test keeps shorter pieces
  // such as "FA", or an empty symbol, from being found inside the list.
  if (symbol.size() != 3 || kSymbole.find(symbol) == std::string_view::npos) return wynik;
  if (!qv::XQL("FROM OBROTYT WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}", k.rok, k.symbol, k.miesiac,
               k.numer))
    return wynik;
  while (qv::XQLNEXT()) {
    // The line's fields are copied before the goods query, since POLE then reads from the goods
    // record.
    Liczba ilosc = qv::POLE("ILOSC").value_or(Wartosc()).jakoLiczba();
    Wartosc magazyn = qv::POLE("MAGAZYN").value_or(Wartosc());
    Wartosc indeks = qv::POLE("INDEX").value_or(Wartosc());
    Liczba kaucjaTowaru;
    // Goods that are not found leave the deposit at zero, so the line adds nothing. The inner
    // query is closed before the loop moves to the next line.
    if (qv::XQL("FROM TOWAR WHERE MAGAZYN={1} AND INDEX={2}", magazyn, indeks)) {
      kaucjaTowaru = qv::POLE("KAUCJA").value_or(Wartosc()).jakoLiczba();
      qv::XQLCLOSE();
    }
    // Rounding is per line, not on the total: two lines of 2 pieces at 0.333 give 0.67 each, 1.34
    // together, where rounding the sum would give 1.33.
    wynik += qv::ZAOKRAGLIJ(kaucjaTowaru * ilosc, 2);
  }
  qv::XQLCLOSE();
  return wynik;
}

}  // namespace vivevodo
