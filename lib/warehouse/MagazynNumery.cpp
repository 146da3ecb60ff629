// Keys, numbers and kinds of warehouse and sales documents: the fixed-width keys of the
// tables' indexes, the numbers as a person reads them and in a sortable form, the invoice and
// receipt numbers as posted, the short type of a document, the printed copy caption, and
// whether a document is a correction, a margin, final or simplified invoice.

#include "lib/basics/ZmienneHosta.h"
#include "lib/sales/NumerFaktury.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace magazyn;

namespace {

std::string zPrawej(int n, int szerokosc) { return qv::NaSzerokosc(n, szerokosc); }
std::string calkowita(const Wartosc& w) { return qv::STRTRIM(w.jakoLiczba()); }
// The minus sign counts towards the width and stays in front of the zeros: -5 at width 3 gives
// "-05". A longer number is kept whole, so 123 at width 2 gives "123".
std::string zZerami(const Wartosc& w, int szerokosc) {
  std::string t = calkowita(w);
  bool minus = !t.empty() && t[0] == '-';
  if (minus) t.erase(0, 1);
  if (static_cast<int>(t.size()) + (minus ? 1 : 0) < szerokosc)
    t.insert(0, static_cast<std::size_t>(szerokosc - static_cast<int>(t.size()) - (minus ? 1 : 0)), '0');
  return minus ? "-" + t : t;
}

constexpr std::string_view kSymboleFaktur = "FA |KFA|FP |KFP|FW |KFW|RR |KRR|FZ |KFZ|PA |KPA|RA |KRA";
// Differs from kSymboleFaktur by "FA+" alone: numerFaktury can put that symbol before the invoice
// number, while numerDokumentu numbers such a document as a warehouse one.
constexpr std::string_view kSymboleNumeruFaktury = "FA |KFA|FZ |KFZ|RR |KRR|FW |KFW|FA+|FP |KFP|PA |KPA|RA |KRA";

// Symbol "PZ ", month 3, number 12 and year 2024 give "PZ 12/03/2024"; with month 0 the month part
// is dropped and the result is "PZ 12/2024".
std::string numerMagazynowy(const Wartosc& rok, const Wartosc& symbol, const Wartosc& miesiac, const Wartosc& numer) {
  std::string t = przyciete(symbol.jakoTekst()) + " " + calkowita(numer);
  if (!miesiac.jakoLiczba().zero()) t += "/" + zZerami(miesiac, 2);
  return t + "/" + calkowita(rok);
}

Wartosc albo(const Wartosc& w, const char* p) { return w.brak() ? pole(p) : w; }

}  // namespace

// ---- keys

std::string DurazodMagazynu::kluczDokumentu(int rok, std::string_view symbol, int miesiac, int numer) {
  std::string s(symbol);
  // Counts characters, not bytes, so a symbol with a Polish letter still fills three places. A
  // longer symbol is not cut and would shift the rest of the key, whose parts are 4, 3, 2 and 5
  // wide.
  if (qv::LiczbaZnakow(s) < 3) s.append(3 - qv::LiczbaZnakow(s), ' ');
  return zPrawej(rok, 4) + s + zPrawej(miesiac, 2) + zPrawej(numer, 5);
}

// The plus is turned into a blank, so "WZ+" and "WZ " documents with the same year, month and
// number share one index key; kluczDokumentu keeps them apart.
std::string DurazodMagazynu::indeksDokumentu(int rok, std::string_view symbol, int miesiac, int numer) {
  return kluczDokumentu(rok, qv::Zamien(symbol, "+", " "), miesiac, numer);
}

// The symbol is neither padded nor cut here, so it must already have its full width for the key to
// line up with others.
std::string DurazodMagazynu::kluczZamowienia(int rok, std::string_view symbol, int miesiac, int numer) {
  return zPrawej(rok, 4) + std::string(symbol) + zPrawej(miesiac, 2) + zPrawej(numer, 5);
}

std::string DurazodMagazynu::kluczOferty(int rok, std::string_view symbol, int miesiac, int numer) {
  return kluczZamowienia(rok, symbol, miesiac, numer);
}

std::string DurazodMagazynu::kluczSzablonu(std::string_view nazwa) { return qv::FILL(nazwa, 25); }

std::string DurazodMagazynu::kluczFaktury(std::optional<int> rok, std::optional<int> miesiac,
                                          std::optional<long long> numer) {
  return NumerFaktury::indeks(rok, miesiac, numer);
}

std::string DurazodMagazynu::kluczTowaru(std::string_view magazyn, std::string_view indeks) {
  return qv::FILL(magazyn, 3) + qv::FILL(indeks, 30);
}

std::string DurazodMagazynu::kluczProdukcji(std::string_view magazyn, std::string_view indeks) {
  return kluczTowaru(magazyn, indeks);
}

std::string DurazodMagazynu::kluczNormProdukcji(std::string_view magazyn, std::string_view indeks,
                                                std::string_view magazynSkladnika, std::string_view indeksSkladnika) {
  return kluczTowaru(magazyn, indeks) + kluczTowaru(magazynSkladnika, indeksSkladnika);
}

// Gives an empty name without a query when either argument is not text, and also when the goods
// are not found.
std::string DurazodMagazynu::nazwaTowaru(const Wartosc& magazyn, const Wartosc& indeks) {
  if (!magazyn.jestTekst() || !indeks.jestTekst()) return "";
  std::string n;
  if (qv::XQL(kTowar, magazyn, indeks)) {
    n = przyciete(tekst("NAZWA"));
    qv::XQLCLOSE();
  }
  return n;
}

// ---- numbers

std::string DurazodMagazynu::pelenNumer(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  // A missing symbol becomes an empty text here, whereas numerDokumentu would read it from the
  // current record.
  return numerMagazynowy(r, s.brak() ? Wartosc("") : s, m, n);
}
std::string DurazodMagazynu::numerZamowienia(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  return pelenNumer(r, s, m, n);
}
std::string DurazodMagazynu::numerOferty(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  return pelenNumer(r, s, m, n);
}

// A missing argument is taken from the current record. An "FA " document with FAKTURA "15/2024"
// gives "FA 15/2024"; symbols outside the invoice list use number, month and year.
std::string DurazodMagazynu::numerDokumentu(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n,
                                            const Wartosc& f) {
  Wartosc symbol = albo(s, "SYMBOL");
  if (wZbiorze(symbol.jakoTekst(), kSymboleFaktur))
    return przyciete(symbol.jakoTekst()) + " " + przyciete(albo(f, "FAKTURA").jakoTekst());
  return numerMagazynowy(albo(r, "ROK"), symbol, albo(m, "MIESIAC"), albo(n, "NUMER"));
}

// The year comes first and month and number are zero-filled, so text order follows the numbers:
// "PZ 2024/03/00012" sorts before "PZ 2024/03/00100". This holds up to number 99999. Invoice
// symbols keep their posted number as it is.
std::string DurazodMagazynu::numerDokumentuDoSortowania() {
  std::string symbol = tekst("SYMBOL");
  if (wZbiorze(symbol, kSymboleFaktur)) return przyciete(symbol) + " " + przyciete(tekst("FAKTURA"));
  return przyciete(symbol) + " " + calkowita(pole("ROK")) + "/" + zZerami(pole("MIESIAC"), 2) + "/" +
         zZerami(pole("NUMER"), 5);
}

// The K fields give the key of the corrected document but not its posted invoice number, so for
// invoices the corrected header is looked up.
std::string DurazodMagazynu::numerDokumentuKorygowanego() {
  Wartosc ks = pole("KSYMBOL");
  if (wZbiorze(ks.jakoTekst(), kSymboleFaktur)) return numerFakturyKorygowanej();
  return numerMagazynowy(pole("KROK"), ks, pole("KMIESIAC"), pole("KNUMER"));
}

std::string DurazodMagazynu::uproszczonyNumer(const Wartosc& r, const Wartosc& m, const Wartosc& n) {
  std::string t = calkowita(n);
  if (!m.jakoLiczba().zero()) t += "/" + zZerami(m, 2);
  return t + "/" + calkowita(r);
}

// ---- invoice and receipt numbers

std::string DurazodMagazynu::numerFaktury(const Wartosc& cFaktura, const Wartosc& cSymbol, const Wartosc& lBez) {
  std::string numer = albo(cFaktura, "FAKTURA").jakoTekst();
  std::string symbol = albo(cSymbol, "SYMBOL").jakoTekst();
  bool bez = albo(lBez, "FAKTURA_DN").jakoLogiczna();
  if (bez || !wZbiorze(symbol, kSymboleNumeruFaktury))
    symbol.clear();
  else
    symbol = przyciete(symbol);
  // With symbol "FA " and number "15", setting 1 gives "FA 15", 2 gives "FA15" and any other gives
  // "15". By now the symbol is empty if the flag asked for none or the symbol is not listed.
  switch (HostMagazynu().nSposobKsiegowaniaFakturyZMagazynu) {
    case 1:
      return symbol + " " + numer;
    case 2:
      return symbol + numer;
    default:
      return numer;
  }
}

std::string DurazodMagazynu::numerFakturyKSeF(const Wartosc& cRef) { return albo(cRef, "KSEF_REF").jakoTekst(); }

namespace {

// The corrected document's header, current while `czytaj` reads it.
template <class F>
void naglowekKorygowanego(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n, F czytaj) {
  Klucz k = kluczZRekordu(r, s, m, n);
  ObszarZachowany o;
  Wartosc kr, ks, km, kn;
  // Key parts may be held as numbers or as text, so they are compared as numbers when either side
  // is one. A field the record lacks counts as different.
  auto rowne = [&](const char* p, const Wartosc& w) {
    auto v = qv::POLE(p);
    if (!v) return false;
    if (v->jestLiczba() || w.jestLiczba()) return v->jakoLiczba() == w.jakoLiczba();
    return v->jakoTekst() == w.jakoTekst();
  };
  // When the current record is the correction itself, its K fields are used without a query.
  // ISFIELDVAR comes first because the current record may belong to a table without KROK.
  bool biezacy = qv::ISFIELDVAR("KROK") && rowne("ROK", k.rok) && rowne("SYMBOL", k.symbol) &&
                 rowne("MIESIAC", k.miesiac) && rowne("NUMER", k.numer);
  if (biezacy) {
    kr = pole("KROK"), ks = pole("KSYMBOL"), km = pole("KMIESIAC"), kn = pole("KNUMER");
  } else if (qv::XQL(kNaglowek, k.rok, k.symbol, k.miesiac, k.numer)) {
    kr = pole("KROK"), ks = pole("KSYMBOL"), km = pole("KMIESIAC"), kn = pole("KNUMER");
    qv::XQLCLOSE();
  } else {
    // `czytaj` is not called when either header is missing, so the callers return the empty text
    // or date they started with.
    return;
  }
  // A correction may be stored in a later year than its invoice: the invoice is in the tables
  // of the year the correction names.
  RokDanych rok(kr);
  if (qv::XQL(kNaglowek, kr, ks, km, kn)) {
    // Must run before XQLCLOSE, since the callbacks read fields of the header that is current
    // here.
    czytaj();
    qv::XQLCLOSE();
  }
}

}  // namespace

std::string DurazodMagazynu::numerFakturyKorygowanej(const Wartosc& r, const Wartosc& s, const Wartosc& m,
                                                     const Wartosc& n) {
  std::string w;
  naglowekKorygowanego(r, s, m, n, [&] { w = numerFaktury(); });
  return w;
}

Data DurazodMagazynu::dataFakturyKorygowanej(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  Data w;
  naglowekKorygowanego(r, s, m, n, [&] { w = data("DATA_FAKT"); });
  return w;
}

std::string DurazodMagazynu::numerParagonu(const Wartosc& cParagon) {
  std::string p = przyciete(albo(cParagon, "PARAGON").jakoTekst());
  // For a document marked LPARA with no receipt number of its own, the invoice number field stands
  // in; dataParagonu does the same with the date.
  if (p.empty() && logiczne("LPARA")) p = tekst("FAKTURA");
  return p;
}

Data DurazodMagazynu::dataParagonu(const Wartosc& dParagon) {
  Data d = albo(dParagon, "DATA_PARA").jakoData();
  if (d.pusta() && logiczne("LPARA")) d = data("DATA_FAKT");
  return d;
}

// The order of the tests decides: a "WZ " with both ZREALIZ and LFAKT gives "WZ-", and a document
// with both LFAKT and LPARA shows its symbol, not "PF" or "PA".
std::string DurazodMagazynu::typDokumentu() {
  std::string symbol = tekst("SYMBOL");
  if (fakturaMarza()) return przyciete(symbol) + " Marża";
  if (symbol == "WZ " && logiczne("ZREALIZ")) return "WZ-";
  if (logiczne("LFAKT")) return przyciete(symbol);
  if (logiczne("LPARA")) return logiczne("LFISK") ? "PF" : "PA";
  if (logiczne("LFAKT_SF")) return "SF";
  return przyciete(symbol);
}

std::string DurazodMagazynu::oryginalKopia(int kopia) {
  // An unset setting counts as 1. Settings 2, 3 and 4 fix the caption whatever `kopia` is.
  int s = HostMagazynu().MagDrukUstawieniaBiezace.DrukowanaFakturaOryginalKopia.value_or(1);
  if (s == 2) return "Oryginał";
  if (s == 3) return "Kopia";
  if (s == 4) return "";
  return kopia <= 1 ? "Oryginał/Kopia" : "Oryginał";
}

// ---- invoice kinds and icon

bool DurazodMagazynu::korekta(const Wartosc& cSymbol) {
  // Rests on the first letter alone, so a new symbol that begins with K will be treated as a
  // correction.
  return qv::STARTSWITH(albo(cSymbol, "SYMBOL").jakoTekst(), "K");
}

bool DurazodMagazynu::fakturaMarza() { return !qv::Pusty(tekst("FAKTURAT")); }

bool DurazodMagazynu::fakturaKoncowa(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  ObszarZachowany o;
  Klucz k = kluczZRekordu(r, s, m, n);
  if (wZbiorze(k.symbol.jakoTekst(), "FZ |KFZ")) return false;
  bool wynik = false;
  // With a goods catalogue the advance is found by its warehouse and index, whatever the sign of
  // the line. Without one it is found by a name containing "ZALICZK" in any letter case and a
  // value below zero, so "Zaliczka" at -100 counts and at 100 does not.
  if (HostMagazynu().kartotekaTowarow) {
    const auto& kartoteka = HostMagazynu().KartotekaTowarowSpecjalnych;
    if (!kartoteka)
      qv::RAISEERROR("Brak kartoteki towarów specjalnych (KartotekaTowarowSpecjalnych): nie można ustalić, czy "
                     "faktura rozlicza zaliczki");
    auto zaliczka = kartoteka("Zaliczka", false);
    if (qv::Pusty(zaliczka[0]) || qv::Pusty(zaliczka[1])) return false;
    if (qv::XQL(kPozycje, k.rok, k.symbol, k.miesiac, k.numer)) {
      while (!wynik && qv::XQLNEXT())
        wynik = qv::ObetnijPrawo(tekst("MAGAZYN")) == qv::ObetnijPrawo(zaliczka[0]) &&
                qv::ObetnijPrawo(tekst("INDEX")) == qv::ObetnijPrawo(zaliczka[1]);
      qv::XQLCLOSE();
    }
  } else if (qv::XQL(kPozycje, k.rok, k.symbol, k.miesiac, k.numer)) {
    while (!wynik && qv::XQLNEXT())
      wynik = qv::WielkieLitery(tekst("NAZWA")).find("ZALICZK") != std::string::npos && wartosc() < Liczba();
    qv::XQLCLOSE();
  }
  return wynik;
}

bool DurazodMagazynu::fakturaUproszczona(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  Klucz k = kluczZRekordu(r, s, m, n);
  ObszarZachowany o;
  if (!qv::XQL(kNaglowek, k.rok, k.symbol, k.miesiac, k.numer)) return false;
  // All the conditions must hold; 450.00 itself still qualifies, 450.01 does not. The result is
  // worked out before XQLCLOSE because it reads the header's fields.
  bool w = logiczne("LPARA") && logiczne("LFISK") && !qv::Pusty(tekst("NIP")) && !data("DATA_FAKT").pusta() &&
           liczba("WARTOSC_F") <= Liczba::z("450.00") && liczba("TYP_FAKT").zero();
  qv::XQLCLOSE();
  return w;
}

int DurazodMagazynu::ikona() {
  const ZmienneMagazynu& h = HostMagazynu();
  // A table without KSEF_REF gives the XbpBitmapNo icon even if the record has an attachment.
  // Otherwise the reference outranks the offline mark, which outranks the attachment.
  if (!qv::ISFIELDVAR("KSEF_REF")) return h.XbpBitmapNo;
  if (!qv::Pusty(tekst("KSEF_REF"))) return h.XbpBitmapKsef;
  if (przyciete(poleJesli("KSEF_TYP").jakoTekst()) == "OFF") return h.XbpBitmapKsefOffline;
  if (poleJesli("ZALACZNIK").jakoLogiczna()) return h.XbpBitmapPaperClip;
  return h.XbpBitmapNo;
}

}  // namespace vivevodo
