// Corrective documents. Every correction names the first document of its chain, so the chain
// is that document and every header that names it, in the document's year and the later
// years. A line is known across the chain by its position, so headers and lines are always
// taken in issue order (record number), and every correction of a year counts.

#include <algorithm>

#include "lib/contractors/DaneRoczne.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using Id = IdentyfikatorDokumentu;
using namespace magazyn;

namespace {

// {1} is the year being searched and {2} the year of the corrected document. They differ when a
// 2023 invoice is corrected in 2024, so both are passed separately.
constexpr std::string_view kKorekty =
    "FROM OBROTYD WHERE ROK={1} AND KROK={2} AND KSYMBOL={3} AND KMIESIAC={4} AND KNUMER={5}";

int rokId(const Id& d) { return static_cast<int>(d.rok.jakoLiczba().naInt64()); }

// Goes through the fixed-width key so that ids compare equal whatever the padding of their
// symbols: "FA" and "FA " both give the part "FA ".
std::string klucz(const Id& d) {
  return DurazodMagazynu::kluczDokumentu(rokId(d), d.symbol.jakoTekst(), static_cast<int>(d.miesiac.jakoLiczba().naInt64()),
                                         static_cast<int>(d.numer.jakoLiczba().naInt64()));
}
bool tenSam(const Id& a, const Id& b) { return klucz(a) == klucz(b); }

Id idBiezacego() { return {pole("ROK"), pole("SYMBOL"), pole("MIESIAC"), pole("NUMER")}; }

// The rows of a query in record order, each read by `czytaj` while it is current.
template <class T, class F>
std::vector<T> wiersze(std::string_view zapytanie, const qv::WartosciZapytania& wartosci, F czytaj) {
  std::vector<std::pair<int, T>> w;
  if (qv::XQLTABLICA(zapytanie, wartosci)) {
    while (qv::XQLNEXT()) w.emplace_back(qv::XQLRECNO(), czytaj());
    qv::XQLCLOSE();
  }
  // Rows delivered as records 12, 7, 9 come out as 7, 9, 12, so position 1 is record 7. Callers
  // match lines of different documents by this order, whatever order the query returns.
  std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> wynik;
  for (auto& [r, t] : w) wynik.push_back(std::move(t));
  return wynik;
}

// The correcting documents of a document, year by year from its own, in issue order.
std::vector<Id> korekty(const Id& d) {
  std::vector<Id> w;
  for (int rok : DaneRoczne::dostepneLataOdRoku(rokId(d))) {
    RokDanych r(rok);
    // Record numbers are sorted within one year and the years are appended as dostepneLataOdRoku
    // gives them, so the list is in issue order as long as that function ascends.
    auto z = wiersze<Id>(kKorekty, {Wartosc(rok), d.rok, d.symbol, d.miesiac, d.numer}, idBiezacego);
    w.insert(w.end(), z.begin(), z.end());
  }
  return w;
}

std::size_t liczbaLinii(const Id& d) {
  RokDanych r(rokId(d));
  return wiersze<int>(kPozycje, {d.rok, d.symbol, d.miesiac, d.numer}, [] { return 0; }).size();
}

std::vector<DanePozycji> linie(const Id& d, bool przed) {
  RokDanych r(rokId(d));
  return wiersze<DanePozycji>(kPozycje, {d.rok, d.symbol, d.miesiac, d.numer},
                              [&] { return DurazodMagazynu::danePozycjiDoKorekty(przed); });
}

// The document that owns the position of a correcting line: the primary document when it
// has that position, else (unless only the primary counts) the earliest correction before
// `biezacy` that has it.
std::optional<Id> wlascicielPozycji(int pozycja, const Id& korygowany, const Id& biezacy, bool tylkoPierwotny) {
  if (pozycja < 1) return std::nullopt;
  if (liczbaLinii(korygowany) >= static_cast<std::size_t>(pozycja)) return korygowany;
  if (tylkoPierwotny) return std::nullopt;
  // A missing or zero year in `biezacy` means there is no correction to stop at, and the whole
  // chain is searched.
  bool jestBiezacy = !biezacy.rok.brak() && !biezacy.rok.jakoLiczba().zero();
  for (const Id& k : korekty(korygowany)) {
    // The walk ends at the current correction, so neither it nor later ones can own the position.
    // With 2 primary lines and a first correction of 3, position 3 belongs to that correction,
    // unless it is itself `biezacy`; then the result is empty.
    if (jestBiezacy && tenSam(k, biezacy)) break;
    if (liczbaLinii(k) >= static_cast<std::size_t>(pozycja)) return k;
  }
  return std::nullopt;
}

// Empty when the header is not found. A found header gives an id even if its K fields hold
// nothing, so the caller must pass a correction.
std::optional<Id> korygowanyPrzez(const Id& korygujacy) {
  ObszarZachowany o;
  RokDanych r(rokId(korygujacy));
  std::optional<Id> w;
  if (qv::XQL(kNaglowek, korygujacy.rok, korygujacy.symbol, korygujacy.miesiac, korygujacy.numer)) {
    w = Id{pole("KROK"), pole("KSYMBOL"), pole("KMIESIAC"), pole("KNUMER")};
    qv::XQLCLOSE();
  }
  return w;
}

Wartosc albo(std::string_view pierwsze, std::string_view drugie) {
  Wartosc w = poleJesli(pierwsze);
  return w.brak() ? pole(drugie) : w;
}

}  // namespace

// The search is limited to the primary document, so a position first added by a correction gives
// no result here.
std::optional<Id> DurazodMagazynu::ustalDokumentDlaKorygowanejPozycjiWOryginalnymDokumencie(int pozycja,
                                                                                            const Id& korygujacy) {
  auto k = korygowanyPrzez(korygujacy);
  if (!k) return std::nullopt;
  ObszarZachowany o;
  return wlascicielPozycji(pozycja, *k, korygujacy, true);
}

// True as well when the primary document itself has the position: with 3 primary lines, position 2
// gives true even if no earlier correction exists.
bool DurazodMagazynu::czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(int pozycja, const Id& korygujacy) {
  auto k = korygowanyPrzez(korygujacy);
  if (!k) return false;
  ObszarZachowany o;
  return wlascicielPozycji(pozycja, *k, korygujacy, false).has_value();
}

bool DurazodMagazynu::czyDokumentBylKorygowany(const Id& d) {
  ObszarZachowany o;
  for (int rok : DaneRoczne::dostepneLataOdRoku(rokId(d))) {
    RokDanych r(rok);
    if (qv::XQLEXISTS(kKorekty, Wartosc(rok), d.rok, d.symbol, d.miesiac, d.numer)) return true;
  }
  return false;
}

std::vector<Id> DurazodMagazynu::ustalDokumentyDlaKorekty(const Id& d) {
  ObszarZachowany o;
  std::vector<Id> w{d};
  auto k = korekty(d);
  w.insert(w.end(), k.begin(), k.end());
  return w;
}

// Copies the current price, quantity, discount and VAT rate of a line to its _RZ fields, which
// danePozycjiDoKorekty reads as the state before. Documents that already have a correction keep
// their stored _RZ values.
void DurazodMagazynu::sprawdzDokumentKorygujacy(const Wartosc& r, const Wartosc& s, const Wartosc& m,
                                                const Wartosc& n) {
  ObszarZachowany o;
  Klucz k = kluczZRekordu(r, s, m, n);
  // Padding to three characters lets "FA" match as "FA ", while "FA+" stays different and is left
  // alone.
  std::string symbol = qv::FILL(k.symbol.jakoTekst(), 3);
  if (symbol != "FA " && symbol != "RA ") return;
  Id d{k.rok, k.symbol, k.miesiac, k.numer};
  if (czyDokumentBylKorygowany(d)) return;
  RokDanych rok(rokId(d));
  if (!qv::XQL(kPozycje, k.rok, k.symbol, k.miesiac, k.numer)) return;
  while (qv::XQLNEXT()) {
    Wartosc cena = pole("CENA"), ilosc = pole("ILOSC"), rabat = pole("RABAT"), stawka = pole("STAWKAVAT");
    if (cena.jakoLiczba() == liczba("CENA_RZ") && ilosc.jakoLiczba() == liczba("ILOSC_RZ") &&
        rabat.jakoLiczba() == liczba("RABAT_RZ") && stawka.jakoLiczba() == liczba("STAWKA_RZ"))
      continue;
    if (!qv::RECLOCK()) continue;
    qv::ZAPISZPOLE("CENA_RZ", cena);
    qv::ZAPISZPOLE("ILOSC_RZ", ilosc);
    qv::ZAPISZPOLE("RABAT_RZ", rabat);
    qv::ZAPISZPOLE("STAWKA_RZ", stawka);
    qv::RECUNLOCK();
  }
  qv::XQLCLOSE();
}

DanePozycji DurazodMagazynu::danePozycjiDoKorekty(bool przed) {
  DanePozycji d;
  d.magazyn = pole("MAGAZYN");
  d.indeks = pole("INDEX");
  d.jm = pole("JM");
  d.cenaWaz = poleJesli("CENA_WAZ");
  d.rabat = pole("RABAT_RZ");
  // The text fields take the _RZ column first and the current one when it has no value; rate,
  // price and quantity are read from _RZ alone.
  if (przed) {
    d.nazwa = albo("NAZWA_RZ", "NAZWA");
    d.stawka = pole("STAWKA_RZ");
    d.cena = pole("CENA_RZ");
    d.ilosc = pole("ILOSC_RZ");
    d.opis = albo("OPIS_RZ", "OPIS");
    d.sww = albo("SWW_RZ", "SWW");
    d.gtu = albo("GTU_RZ", "GTU");
  } else {
    d.nazwa = pole("NAZWA");
    d.stawka = pole("STAWKAVAT");
    d.cena = pole("CENA");
    d.ilosc = pole("ILOSC");
    d.opis = pole("OPIS");
    d.sww = pole("SWW");
    d.gtu = poleJesli("GTU");
  }
  return d;
}

// Rebuilds the state after the whole chain and writes it as the lines of the new correction. An
// invoice line of 10 with corrections of -2 and +1 gives ILOSC_RZ 9 and ILOSC 0, so the new line
// starts without a change in quantity.
std::vector<DanePozycji> DurazodMagazynu::dodajPozycjeKorygowane(const Id& nowy, const Id& korygowany,
                                                                 const Data& dzien) {
  ObszarZachowany o;
  std::vector<DanePozycji> stan = linie(korygowany, false);
  // If the header of `nowy` is already stored, it is in this list too, but it adds nothing while
  // it has no lines.
  for (const Id& k : korekty(korygowany)) {
    auto z = linie(k, false);
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (i >= stan.size()) {
        stan.push_back(z[i]);
        continue;
      }
      DanePozycji& s = stan[i];
      const DanePozycji& c = z[i];
      s.nazwa = c.nazwa, s.jm = c.jm, s.stawka = c.stawka, s.cena = c.cena, s.rabat = c.rabat, s.opis = c.opis,
      s.sww = c.sww, s.gtu = c.gtu;
      // The quantity is added up because a correcting line holds a difference, whereas the fields
      // above hold the new value and replace the old one.
      s.ilosc = Wartosc(s.ilosc.jakoLiczba() + c.ilosc.jakoLiczba());
    }
  }
  if (stan.empty()) return stan;
  // The new lines belong to the year of `nowy`, which may be later than the years just read, so
  // that year is set before the table is opened.
  RokDanych rok(rokId(nowy));
  if (qv::OTWORZZBIOR("OBROTYT") <= 0)
    qv::RAISEERROR("Nie można otworzyć pozycji dokumentów (OBROTYT): korekta nie została uzupełniona");
  for (const DanePozycji& d : stan) {
    if (!qv::RECAPPEND()) {
      qv::ZAMKNIJZBIOR(true);
      qv::RAISEERROR("Nie można dopisać pozycji korekty do OBROTYT: korekta nie została uzupełniona");
    }
    // Missing values and columns the table lacks are skipped, so a table without GTU or the _RZ
    // text columns can still take the line.
    auto zapisz = [](std::string_view p, const Wartosc& w) {
      if (!w.brak() && qv::ISFIELDVAR(p)) qv::ZAPISZPOLE(p, w);
    };
    zapisz("ROK", nowy.rok);
    zapisz("SYMBOL", nowy.symbol);
    zapisz("MIESIAC", nowy.miesiac);
    zapisz("NUMER", nowy.numer);
    zapisz("MAGAZYN", d.magazyn);
    zapisz("INDEX", d.indeks);
    zapisz("NAZWA", d.nazwa);
    zapisz("NAZWA_RZ", d.nazwa);
    zapisz("JM", d.jm);
    zapisz("STAWKAVAT", d.stawka);
    zapisz("STAWKA_RZ", d.stawka);
    zapisz("CENA", d.cena);
    zapisz("CENA_RZ", d.cena);
    zapisz("ILOSC", Wartosc(0));
    zapisz("ILOSC_RZ", d.ilosc);
    zapisz("CENA_WAZ", d.cenaWaz);
    zapisz("DATA_DOK", Wartosc(dzien));
    zapisz("RABAT", Wartosc(0));
    zapisz("RABAT_RZ", d.rabat);
    zapisz("OPIS", d.opis);
    zapisz("OPIS_RZ", d.opis);
    zapisz("SWW", d.sww);
    zapisz("SWW_RZ", d.sww);
    zapisz("GTU", d.gtu);
    zapisz("GTU_RZ", d.gtu);
    qv::RECUNLOCK();
  }
  qv::ZAMKNIJZBIOR(true);
  return stan;
}

}  // namespace vivevodo
