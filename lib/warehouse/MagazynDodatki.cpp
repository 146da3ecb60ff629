// What printouts and lists need beside the values: line and header texts, the order number
// and the correction type, the documents linked through their numbers, the GTU codes, the
// discount column, the sales representative, margins and price colours, and the bank
// accounts printed on an invoice.

#include <algorithm>
#include <exception>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace magazyn;

// ---- texts

namespace {

// One text field of the current record. On the SQL server a read asks the server by the
// record's key; whatever goes wrong there is traced and gives what was read so far.
std::string tekstPola(const Wartosc& wartosc, std::string_view nazwa, std::string_view tabela, bool poId,
                      std::string_view zapytanie) {
  ObszarZachowany o;
  // The server is asked only for an SQL table and, with poId, only if the current record has an ID
  // to ask by. Otherwise the field is read straight from the current record.
  bool sql = qv::XDLISSQLTABLE(tabela) && (!poId || qv::ISFIELDVAR("ID"));
  if (!sql) {
    // A text passed in turns the call into a write of that field, and the same text is returned.
    // Without one the call reads.
    if (wartosc.jestTekst()) {
      if (!qv::ZAPISZPOLE(nazwa, wartosc)) qv::RAISEERROR("Nie można zapisać pola " + std::string(nazwa));
      return wartosc.tekst();
    }
    return tekst(nazwa);
  }
  std::string wynik;
  try {
    if (wartosc.jestTekst()) {
      qv::ZAPISZPOLE(nazwa, wartosc);
      return wartosc.tekst();
    }
    // A leading "#" marks a query for one value by the record's ID; any other query gets the four
    // parts of the document key and the field is read from the row found. The query must not be
    // empty, as its first character is looked at.
    if (zapytanie.front() == '#') {
      Wartosc w = qv::XQLWARTOSC(zapytanie, pole("ID"));
      wynik = w.jakoTekst();
    } else if (qv::XQL(zapytanie, pole("ROK"), pole("SYMBOL"), pole("MIESIAC"), pole("NUMER"))) {
      wynik = tekst(nazwa);
      qv::XQLCLOSE();
    }
  } catch (const std::exception& e) {
    qv::DIAGNOSTYKA().trace(std::string(nazwa), e.what());
  }
  return wynik;
}

}  // namespace

std::string DurazodMagazynu::OPIS(const Wartosc& w, const std::string& tabela, bool zmienne) {
  // The table's name enters the text only once the layer knows it as an SQL table.
  std::string zapytanie = qv::XDLISSQLTABLE(tabela) ? "#SELECT OPIS FROM " + tabela + " WHERE ID={1}" : "#";
  std::string t = tekstPola(w, "OPIS", tabela, true, zapytanie);
  // Variables are filled in only when reading; after a write the caller gets back the text just as
  // stored. A host without the fill-in function raises an error here, so that no printout shows
  // raw variables.
  if (zmienne && !w.jestTekst()) {
    const auto& z = HostMagazynu().FakturaUzupelnijZmienTekst;
    if (!z)
      qv::RAISEERROR(
          "Nie można zamienić zmiennych w opisie: program, w którym działa biblioteka, nie udostępnia uzupełniania faktur "
          "(FakturaUzupelnij).");
    t = z(t);
  }
  return t;
}
// The one field here read by the document key: kNaglowek finds the header, so no ID is needed in
// the current record.
std::string DurazodMagazynu::POWOD_K(const Wartosc& w) { return tekstPola(w, "POWOD_K", "OBROTYD", false, kNaglowek); }
// With poId set, a record without an ID field gives its own PODZWO_F instead of asking the server.
std::string DurazodMagazynu::PODZWO_F(const Wartosc& w) {
  return tekstPola(w, "PODZWO_F", "OBROTYD", true, "#SELECT PODZWO_F FROM OBROTYD WHERE ID={1}");
}
// The texts of a document line pass poId as false, so for an SQL table the read goes by ID without
// a check that the field is there. An exception on that way ends in the trace and gives an empty
// text.
std::string DurazodMagazynu::OPIS_RZ(const Wartosc& w) {
  return tekstPola(w, "OPIS_RZ", "OBROTYT", false, "#SELECT OPIS_RZ FROM OBROTYT WHERE ID={1}");
}
std::string DurazodMagazynu::NAZWA(const Wartosc& w) {
  return tekstPola(w, "NAZWA", "OBROTYT", false, "#SELECT NAZWA FROM OBROTYT WHERE ID={1}");
}
std::string DurazodMagazynu::NAZWA_RZ(const Wartosc& w) {
  return tekstPola(w, "NAZWA_RZ", "OBROTYT", false, "#SELECT NAZWA_RZ FROM OBROTYT WHERE ID={1}");
}
std::string DurazodMagazynu::SWW(const Wartosc& w) {
  return tekstPola(w, "SWW", "OBROTYT", false, "#SELECT SWW FROM OBROTYT WHERE ID={1}");
}
std::string DurazodMagazynu::SWW_RZ(const Wartosc& w) {
  return tekstPola(w, "SWW_RZ", "OBROTYT", false, "#SELECT SWW_RZ FROM OBROTYT WHERE ID={1}");
}

// ---- order number and correction type

std::pair<std::string, Data> DurazodMagazynu::parsujNumerZamowienia(const std::string& t) {
  // The first " z dnia " parts the number from the date. "12/A z dnia " followed by a date gives
  // "12/A" and that date; without the marker the whole text comes back untrimmed, with an empty
  // date.
  constexpr std::string_view kZDnia = " z dnia ";
  auto p = t.find(kZDnia);
  if (p == std::string::npos) return {t, Data()};
  return {przyciete(t.substr(0, p)), Data::zTekstu(qv::Obetnij(t.substr(p + kZDnia.size())))};
}

// Without an argument the type comes from TYP_K of the current record. Types other than 1, 2 and 3
// give an empty text.
std::string DurazodMagazynu::typKorekty(const Wartosc& nTyp) {
  Liczba k = (nTyp.brak() ? pole("TYP_K") : nTyp).jakoLiczba();
  if (k == Liczba(1)) return "Korekta skutkująca w dacie ujęcia faktury pierwotnej";
  if (k == Liczba(2)) return "Korekta skutkująca w dacie wystawienia faktury korygującej";
  if (k == Liczba(3))
    return "Korekta skutkująca w dacie innej, w tym gdy dla różnych pozycji faktury korygującej daty te są różne";
  return "";
}

// ---- linked documents

namespace {

// Keeps the order of first finding and drops repeats, which arise because one document can be
// reached through several spellings of its number.
template <class T>
void dodajRaz(std::vector<T>& w, T x) {
  if (std::find(w.begin(), w.end(), x) == w.end()) w.push_back(std::move(x));
}

// Both searches for the warehouse documents a number denotes; `dodaj` takes each found row.
template <class F>
void szukajMagazynowych(const std::string& numer, const std::string& symbole, F dodaj) {
  ObszarZachowany o;
  // An empty list admits all symbols. Otherwise the symbol is sought as a part of the list's text,
  // so the list can be a plain string of symbols.
  auto wZadanych = [&](std::string_view s) { return symbole.empty() || symbole.find(s) != std::string::npos; };
  int szer = qv::XDLLENGTH("OBROTYD", "FAKTURA");
  std::vector<std::string> kandydaci;
  auto kandydaciDla = [&](std::string_view t) {
    // Without a FAKTURA field (a company without warehouse tables) no invoice number is sought.
    if (szer <= 0) return;
    // The field may hold the number moved to the right, so each text is tried with four leading
    // blanks down to none, filled up by the field's width. The "|" stands in front only while
    // filling and is cut off again.
    for (int k = 4; k >= 0; --k) {
      std::string z = qv::FILL("|" + std::string(static_cast<std::size_t>(k), ' ') + std::string(t), szer);
      kandydaci.push_back(z.substr(1));
    }
  };
  std::string caly = przyciete(numer);
  kandydaciDla(caly);
  // The number may also be stored without its symbol, so "FA 12" is sought as "12" too. Only the
  // first fitting symbol is taken off, but the two loops are independent: "FA+12" gives "+12" here
  // and "12" in the next one.
  for (std::string_view s : {"FA", "RA", "RR", "FW", "FP", "FZ"})
    if (qv::STARTSWITH(numer, s)) {
      kandydaciDla(qv::Obetnij(std::string_view(numer).substr(2)));
      break;
    }
  for (std::string_view s : {"FA+", "KFA", "KRA", "KRR", "KFW", "KFP", "KFZ"})
    if (qv::STARTSWITH(numer, s)) {
      kandydaciDla(qv::Obetnij(std::string_view(numer).substr(3)));
      break;
    }
  if (szer > 0)
    for (const std::string& k : kandydaci) {
      if (!qv::XQL("FROM OBROTYD WHERE FAKTURA={1}", k)) continue;
      while (qv::XQLNEXT()) {
        std::string s = tekst("SYMBOL");
        // Documents with the symbol "FP " are left out of the search by invoice number, whatever
        // symbols were asked for. dodaj runs while the row is current, as it reads the record
        // number or the key from it.
        if (s != "FP " && wZadanych(s)) dodaj();
      }
      qv::XQLCLOSE();
    }
  // As a warehouse number: symbol, blank, number[/month]/year, blank.
  auto b = numer.find(' ');
  // "WZ 12/3/2024" splits into symbol WZ, number 12, month 3 and year 2024; "WZ 12/2024" has no
  // month and gets 0. A text without a blank and a slash after it isn't a warehouse number and
  // ends the search.
  if (b == std::string::npos) return;
  std::string symbol = numer.substr(0, b);
  auto s1 = numer.find('/', b + 1);
  if (s1 == std::string::npos) return;
  std::string nr = numer.substr(b + 1, s1 - b - 1), mies = "0";
  std::size_t od = s1 + 1;
  auto s2 = numer.find('/', od);
  auto spacja = numer.find(' ', od);
  // A second slash parts off the month only if it stands before the next blank, so in "WZ 12/2024
  // a/b" the later slash is ignored and the month stays 0.
  if (s2 != std::string::npos && (spacja == std::string::npos || s2 < spacja)) {
    mies = numer.substr(od, s2 - od);
    od = s2 + 1;
  }
  std::string rok = numer.substr(od, numer.find(' ', od) == std::string::npos ? std::string::npos : numer.find(' ', od) - od);
  // If number, month or year isn't numeric, nothing more is sought; rows already found by invoice
  // number remain.
  auto n = Liczba::parsuj(nr), m = Liczba::parsuj(mies), r = Liczba::parsuj(rok);
  if (!n || !m || !r) return;
  if (!wZadanych(qv::ObetnijPrawo(symbol))) return;
  // The key holds symbols three characters wide, so "WZ" is filled up to "WZ " before the header
  // is sought.
  if (qv::XQL(kNaglowek, *r, qv::FILL(symbol, 3), *m, *n)) {
    dodaj();
    qv::XQLCLOSE();
  }
}

}  // namespace

std::vector<DurazodMagazynu::Odwolanie> DurazodMagazynu::wyszukajDokumentMagazynowy(const std::string& numer,
                                                                                  const std::string& symbole) {
  std::vector<Odwolanie> w;
  szukajMagazynowych(numer, symbole, [&] { dodajRaz(w, Odwolanie{"OBROTYD", qv::XQLRECNO()}); });
  return w;
}

// Same search as wyszukajDokumentMagazynowy, but it gives the document keys in place of record
// numbers.
std::vector<IdentyfikatorDokumentu> DurazodMagazynu::wyszukajKluczeDokumentuMagazynowego(const std::string& numer,
                                                                                        const std::string& symbole) {
  std::vector<IdentyfikatorDokumentu> w;
  szukajMagazynowych(numer, symbole,
                     [&] { dodajRaz(w, IdentyfikatorDokumentu{pole("ROK"), pole("SYMBOL"), pole("MIESIAC"), pole("NUMER")}); });
  return w;
}

// Looks for the number in DZIENNIK and WPISY of the booking year; an empty dzien lets any date
// through. Only when the number as given finds nothing is it tried again with the usual symbols in
// front.
std::vector<DurazodMagazynu::Odwolanie> DurazodMagazynu::wyszukajDokumentKsiegowy(const std::string& numer,
                                                                                const Data& dzien, bool powtorzenie) {
  ObszarZachowany o;
  std::vector<Odwolanie> w;
  int szer = qv::XDLLENGTH("WPISY", "NUMER_DOK");
  std::string n = szer > 0 ? qv::FILL(numer, szer) : numer;
  for (std::string_view tabela : {"DZIENNIK", "WPISY"}) {
    std::string z = "FROM " + std::string(tabela) + " WHERE ROK={1} AND NUMER_DOK={2}";
    if (!qv::XQL(z, qv::DaneHosta().rokKsiegowy, n)) continue;
    while (qv::XQLNEXT())
      if (dzien.pusta() || data("DATA") == dzien) dodajRaz(w, Odwolanie{std::string(tabela), qv::XQLRECNO()});
    qv::XQLCLOSE();
  }
  // The repeated calls pass powtorzenie as true, which keeps them from adding symbols themselves;
  // without it a number that isn't found would recurse without end.
  if (!powtorzenie && w.empty())
    for (std::string_view p : {"FA", "FA ", "KFA", "KFA ", "RA", "RA ", "KRA", "KRA ", "FZ", "FZ ", "KFZ", "KFZ ",
                               "FP", "FP ", "KFP", "KFP ", "RR", "RR ", "KRR", "KRR ", "FW", "FW ", "KFW", "KFW "})
      for (const Odwolanie& x : wyszukajDokumentKsiegowy(std::string(p) + n, dzien, true)) dodajRaz(w, x);
  return w;
}

std::vector<DurazodMagazynu::Odwolanie> DurazodMagazynu::wyszukajDokumentKsiegowyDlaBiezacegoDokumentu() {
  // A record without a FAKTURA field is sought by its NUMER_DOK. Otherwise both numbers count: the
  // invoice number with the invoice date and the document's own number with the document date,
  // joined without repeats.
  if (!qv::ISFIELDVAR("FAKTURA")) return wyszukajDokumentKsiegowy(tekst("NUMER_DOK"));
  auto w = wyszukajDokumentKsiegowy(tekst("FAKTURA"), data("DATA_FAKT"));
  for (const Odwolanie& x : wyszukajDokumentKsiegowy(numerDokumentu(), data("DATA_DOK"))) dodajRaz(w, x);
  return w;
}

// With a key, the header is looked up first and the method calls itself without one, so that the
// work is done on the current record; an unknown key changes nothing. It copies the three KSEF
// fields from the document to the entries that book it.
void DurazodMagazynu::ustawKSeFWZaksiegowanymDokumencie(const Wartosc& r, const Wartosc& s, const Wartosc& m,
                                                        const Wartosc& n) {
  ObszarZachowany o;
  if (!r.brak()) {
    if (qv::XQL(kNaglowek, r, s, m, n)) {
      ustawKSeFWZaksiegowanymDokumencie();
      qv::XQLCLOSE();
    }
    return;
  }
  auto odwolania = wyszukajDokumentKsiegowyDlaBiezacegoDokumentu();
  // The values are taken from the document before the loop opens other tables, where the same
  // field names mean the target's fields. A blank KSEF_REF ends the call, as there is nothing to
  // hand on.
  Wartosc ref = pole("KSEF_REF"), typ = pole("KSEF_TYP"), dzien = pole("KSEF_DATA");
  if (qv::Pusty(ref.jakoTekst())) return;
  for (const Odwolanie& x : odwolania) {
    qv::KontekstZbioru k;
    if (!k.otworz(x.tabela)) continue;
    // The order of the tests matters: first go to the record, then look whether its KSEF_REF is
    // blank, and lock last. A reference already there is not overwritten, and RECUNLOCK is reached
    // only after the lock was taken.
    if (qv::DBGOTO(x.rekord) && qv::Pusty(tekst("KSEF_REF")) && qv::FORCERECLOCK()) {
      qv::ZAPISZPOLE("KSEF_REF", ref);
      qv::ZAPISZPOLE("KSEF_TYP", typ);
      qv::ZAPISZPOLE("KSEF_DATA", dzien);
      qv::RECUNLOCK();
    }
    k.zamknij();
  }
}

std::vector<DurazodMagazynu::Odwolanie> DurazodMagazynu::wyszukajTowar(const std::string& magazyn,
                                                                     const std::string& indeks) {
  std::vector<Odwolanie> w;
  // Several records can share one warehouse and index; each is returned once, and goods not found
  // give an empty list.
  if (!qv::XQL(kTowar, magazyn, indeks)) return w;
  while (qv::XQLNEXT()) dodajRaz(w, Odwolanie{"TOWAR", qv::XQLRECNO()});
  qv::XQLCLOSE();
  return w;
}

// ---- invoice extras

std::vector<std::string> DurazodMagazynu::GTU(const Wartosc& r, const Wartosc& s, const Wartosc& m, const Wartosc& n) {
  ObszarZachowany o;
  Klucz k = kluczZRekordu(r, s, m, n);
  std::vector<std::string> w;
  if (!qv::XQL(kPozycje, k.rok, k.symbol, k.miesiac, k.numer)) return w;
  // One-digit codes get a leading zero: 1 gives "GTU_01" and 13 gives "GTU_13".
  auto kod = [](const Liczba& g) {
    std::string t = qv::STRTRIM(g);
    return "GTU_" + (t.size() < 2 ? "0" + t : t);
  };
  while (qv::XQLNEXT()) {
    Liczba g = liczba("GTU");
    // The code on the line goes first; a zero there falls back to the one set on the goods. This
    // inner query is closed before the outer one moves on to its next line.
    if (g.zero() && qv::XQL(kTowar, pole("MAGAZYN"), pole("INDEX"))) {
      g = liczba("GTU");
      qv::XQLCLOSE();
    }
    // Lines without a code on either side add nothing, and a code shared by several lines appears
    // once, at its first place.
    if (!g.zero()) dodajRaz(w, kod(g));
  }
  qv::XQLCLOSE();
  return w;
}

bool DurazodMagazynu::drukujInformacjeORabacie(const Wartosc& r, const Wartosc& s, const Wartosc& m,
                                               const Wartosc& n) {
  ObszarZachowany o;
  Klucz k = kluczZRekordu(r, s, m, n);
  const ZmienneMagazynu& h = HostMagazynu();
  // Unless only non-zero discounts are to be printed, the general setting decides alone and the
  // lines aren't read.
  if (!h.drukujRabatNiezerowy.value_or(false)) return h.drukujRabat;
  // Stops at the first line with a discount. A document without lines counts as one without a
  // discount.
  auto bezRabatu = [](const Wartosc& r1, const Wartosc& s1, const Wartosc& m1, const Wartosc& n1) {
    bool zero = true;
    if (qv::XQL(kPozycje, r1, s1, m1, n1)) {
      while (zero && qv::XQLNEXT()) zero = liczba("RABAT").zero();
      qv::XQLCLOSE();
    }
    return zero;
  };
  bool zero = bezRabatu(k.rok, k.symbol, k.miesiac, k.numer);
  // A correction may have no discount in its own lines while the corrected document had one. For
  // symbols beginning with "K" the lines of that document are looked at as well before the column
  // is dropped.
  if (zero && qv::STARTSWITH(k.symbol.jakoTekst(), "K") && qv::XQL(kNaglowek, k.rok, k.symbol, k.miesiac, k.numer)) {
    // The key of the corrected document has to be read before the header query is closed.
    Wartosc kr = pole("KROK"), ks = pole("KSYMBOL"), km = pole("KMIESIAC"), kn = pole("KNUMER");
    qv::XQLCLOSE();
    RokDanych rok(kr);  // the corrected document's lines are in its own year's tables
    zero = bezRabatu(kr, ks, km, kn);
  }
  // A discount found only permits the column; drukujRabat still has the last word.
  return zero ? false : h.drukujRabat;
}

std::string DurazodMagazynu::przedstawicielHandlowy(const Wartosc& c) {
  // The code is taken from the current record before the query on PRZEDHAN. If nobody has that
  // code, the code itself is returned in place of the name.
  Wartosc kod = c.brak() ? pole("PRZED_HAND") : c;
  ObszarZachowany o;
  if (!qv::XQL("FROM PRZEDHAN WHERE PRZED_HAND={1}", kod)) return kod.jakoTekst();
  std::string w = przyciete(tekst("NAZWISKO")) + " " + przyciete(tekst("IMIE"));
  qv::XQLCLOSE();
  return w;
}

// ---- margin, mark-up, price colour

namespace {
// A purchase price left out is read from CENA_ZAK of the current record, so the margin methods
// below need a suitable record when called without it.
Liczba zakupu(const std::optional<Liczba>& c) { return c ? *c : liczba("CENA_ZAK"); }
}  // namespace

// The margin is a share of the sale price: 125 against a purchase price of 100 gives 25 / 125 = 20
// percent. Without a price or with a zero one there is no margin, since the price is the divisor.
std::optional<Liczba> DurazodMagazynu::marza(const std::optional<Liczba>& cena, const std::optional<Liczba>& zak) {
  if (!cena || cena->zero()) return std::nullopt;
  return qv::ZAOKRAGLIJ((*cena - zakupu(zak)) / *cena * Liczba(100), HostMagazynu().MarzaIMPP);
}

// Finds the sale price for a wanted margin: 100 with a margin of 20 gives 100 / 0.8 = 125. A
// margin of 100 would divide by zero, so the purchase price is returned instead.
Liczba DurazodMagazynu::marzaOdwrotna(const Liczba& m, const std::optional<Liczba>& zak) {
  Liczba z = zakupu(zak);
  if (m == Liczba(100)) return z;
  return z / (Liczba(1) - m / Liczba(100));
}

std::optional<Liczba> DurazodMagazynu::marzaPLN(const std::optional<Liczba>& cena, const std::optional<Liczba>& zak) {
  if (!cena || cena->zero()) return std::nullopt;
  return qv::ZAOKRAGLIJ(*cena - zakupu(zak), Host().MagazynIMPP);
}

// The mark-up is a share of the purchase price: 125 against 100 gives 25 percent, where marza
// gives 20. The result isn't rounded, and a zero purchase price gives none.
std::optional<Liczba> DurazodMagazynu::narzut(const Liczba& cena, const std::optional<Liczba>& zak) {
  Liczba z = zakupu(zak);
  if (z.zero()) return std::nullopt;
  return (cena - z) / z * Liczba(100);
}

// Gives a colour only for prices with too small a margin. With MIN_MARZA at 10, a margin of 0 or
// below gets the first colour, 5 gets the second, and 10 or more gets none.
std::optional<std::int64_t> DurazodMagazynu::kolorCeny(const std::optional<Liczba>& cena,
                                                       const std::optional<Liczba>& zak, const std::string& waluta,
                                                       const Liczba& kurs) {
  const ZmienneMagazynu& h = HostMagazynu();
  if (h.NIE_MIN_M || !h.MIN_MARZA) return std::nullopt;
  std::optional<Liczba> c = cena;
  // The purchase price is compared as it stands, so a foreign sale price is first multiplied by
  // its rate; with a zero rate it is compared unconverted.
  if (c && !Waluta::krajowa(waluta) && !kurs.zero()) *c = *c * kurs;
  auto m = marza(c, zak);
  if (!m) return std::nullopt;
  // Red takes the lowest byte, then green, then blue, with 16777216 added above the three:
  // rgb(142, 38, 29) is 16777216 + 142 + 9728 + 1900544 = 18687630.
  auto rgb = [](int r, int g, int b) { return std::int64_t{16777216} + r + 256 * g + 65536 * b; };
  // This test has to come before the one against MIN_MARZA, which would otherwise catch losses
  // too.
  if (*m <= Liczba()) return Host().opcje().darkMode ? rgb(142, 38, 29) : std::int64_t{21976025};
  if (*m < *h.MIN_MARZA) return std::int64_t{21933552};
  return std::nullopt;
}

// ---- bank accounts

void DurazodMagazynu::DodajKontoBankowe(KontaFaktury& konta, const std::string& druk, const std::string& konto,
                                        const std::string& bank, const std::string& swift) {
  if (qv::Pusty(konto) && qv::Pusty(bank) && qv::Pusty(swift)) return;
  std::vector<std::string> e{przyciete(konto)};
  // Bank and SWIFT go only with the first account unless the setting asks for them with all. With
  // druk "BS" the first entry has the number, bank and SWIFT, and the next just its number. The
  // number is the first element in each entry, which the duplicate check relies on.
  if (konta.empty() || HostMagazynu().MagDrukUstawieniaBiezace.lFakturaDrukujBankDlaWszystkichKontWNaglowku) {
    if (druk.find('B') != std::string::npos) e.push_back(przyciete(bank));
    if (druk.find('S') != std::string::npos) e.push_back(przyciete(swift));
  }
  konta.push_back(std::move(e));
}

bool DurazodMagazynu::SprawdzCzyKontoBankoweDodaneDlaFaktury(const KontaFaktury& konta, const std::string& konto) {
  std::string k = przyciete(konto);
  return std::any_of(konta.begin(), konta.end(), [&](const auto& e) { return !e.empty() && przyciete(e[0]) == k; });
}

// Collects the accounts marked for printing in KONTAB, in the order of the table. The account
// given in konto is only a fallback, used if the list is still empty after that; without a
// currency the table isn't walked through at all.
void DurazodMagazynu::DodajDomyslneKontaBankoweDlaFaktury(KontaFaktury& konta, const std::optional<std::string>& waluta,
                                                          const std::string& druk, const std::string& konto) {
  ObszarZachowany o;
  if (waluta && qv::OTWORZZBIOR("KONTAB") > 0) {
    std::string w = Waluta::krajowa(*waluta) ? "" : przyciete(*waluta);
    for (bool jest = !qv::DBEOF(); jest; jest = (qv::DBSKIP(), !qv::DBEOF())) {
      std::string wk = przyciete(tekst("WALUTA"));
      bool drukWal = logiczne("DRUKWAL");
      // The home currency was turned into an empty text in w, so it has to be emptied here too;
      // otherwise an account marked with its code wouldn't match.
      if (drukWal && Waluta::krajowa(wk)) wk.clear();
      // DRUKZAW prints the account on any invoice, DRUKWAL only when its currency is that of the
      // invoice.
      bool chciane = logiczne("DRUKZAW") || (drukWal && w == wk);
      if (chciane && !SprawdzCzyKontoBankoweDodaneDlaFaktury(konta, tekst("KONTO")))
        DodajKontoBankowe(konta, druk, tekst("KONTO"), tekst("BANK"), tekst("SWIFT"));
    }
    qv::ZAMKNIJZBIOR(true);
  }
  if (konta.empty() && !qv::Pusty(konto)) {
    if (qv::XQL("FROM KONTAB WHERE KONTO={1}", konto)) {
      DodajKontoBankowe(konta, druk, tekst("KONTO"), tekst("BANK"), tekst("SWIFT"));
      qv::XQLCLOSE();
    } else {
      // An account unknown to KONTAB is still printed, with its number alone.
      DodajKontoBankowe(konta, "", konto);
    }
  }
}

void DurazodMagazynu::DodajKontoBankoweDlaFaktury(KontaFaktury& konta, const std::string& druk,
                                                  const std::string& konto, const std::optional<std::string>& bank,
                                                  const std::optional<std::string>& swift) {
  ObszarZachowany o;
  // Entries without a number all compare equal, so a bank named without a number would wrongly
  // pass for a repeat. Such an entry is therefore added even if another blank one is there.
  bool bezNumeru = qv::Pusty(konto) && bank && !qv::Pusty(*bank);
  if (SprawdzCzyKontoBankoweDodaneDlaFaktury(konta, konto) && !bezNumeru) return;
  std::optional<std::string> b = bank, s = swift;
  if (qv::XQL("FROM KONTAB WHERE KONTO={1}", konto)) {
    // KONTAB fills in only what the caller left out; an empty text passed for bank or SWIFT counts
    // as given and stays empty.
    if (!b) b = tekst("BANK");
    if (!s) s = tekst("SWIFT");
    qv::XQLCLOSE();
  }
  DodajKontoBankowe(konta, druk, konto, b.value_or(""), s.value_or(""));
}

}  // namespace vivevodo
