// VAT rates and prices of goods: rate texts and percentages, net and gross prices, the
// preferred sale price with the price lists, posting schemes and lump-sum rates, the last
// purchase and sale prices and price conversions.

#include <algorithm>
#include <map>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "lib/vat/StawkiVAT.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/MagazynWspolne.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace magazyn;

namespace {

ArgumentyStawek argumenty(const Data& d, int typ, const std::string& kraj) {
  ArgumentyStawek a;
  a.data = d;
  a.rodzajDokumentu = typ;
  a.kraj = kraj;
  return a;
}

// The host may leave TXTTRANSLATE unset; the text then goes out untranslated instead of failing.
std::string przetlumacz(const std::string& t) {
  const auto& f = HostMagazynu().TXTTRANSLATE;
  return f ? f(t) : t;
}

}  // namespace

// One row for each known rate. stawkaVATwTabeli gives the position of a rate in the same list, so
// both have to go on using wszystkieStawki.
TabelaStawek DurazodMagazynu::tabela() { return TabelaStawek(wszystkieStawki().size()); }

// Gives a position counted from 1, not from 0. A code the list doesn't hold lands on the row of
// code -2, so amounts with an unknown rate are still counted somewhere. This needs -2 in the list:
// without it the result is one past the last row.
int DurazodMagazynu::stawkaVATwTabeli(int kod) {
  const auto& k = wszystkieStawki();
  auto it = std::find(k.begin(), k.end(), kod);
  if (it == k.end()) it = std::find(k.begin(), k.end(), -2);
  return static_cast<int>(it - k.begin()) + 1;
}

// Code -2 gives an empty text when the buyer is the taxpayer and for document types 5 and 10;
// everything else is described by StawkiVAT for the date, type and country.
std::string DurazodMagazynu::stawkaVAT(int kod, const Data& data, int typ, const std::string& kraj) {
  if (kod == -2 && (podatnikiemJestNabywca(Wartosc(typ)) || typ == 5 || typ == 10)) return "";
  return StawkiVAT::opis(kod, argumenty(data, typ, kraj));
}

// The printed form of stawkaVAT. For code -2 the document type and the print settings decide
// between "OO", "NP" and nothing, and the order of the tests counts: the buyer-as-taxpayer case is
// settled before the cases outside the country's territory, and types 5 and 10 come last.
std::string DurazodMagazynu::stawkaVATdruk(int kod, const Data& data, int typ, const std::string& kraj) {
  const DrukMagazynu& d = HostMagazynu().MagDrukUstawieniaBiezace;
  std::string t;
  if (kod == -2) {
    Wartosc w(typ);
    if (podatnikiemJestNabywca(w))
      t = d.nFakturaPodatnikiemNabywcaDrukujStawkeNP == 2 ? "OO" : "";
    else if (pozaTerytoriumKraju(w) || pozaTerytoriumKrajuBezOdwrotnegoObciazenia(w) || pozaTerytoriumKrajuArt100(w))
      t = d.nFakturaPozaTerytoriumKrajuDrukujStawkeNP == 1 ? "" : "NP";
    else if (typ == 5 || typ == 10)
      t = "";
    else
      t = "NP";
  } else {
    t = StawkiVAT::opisKrotki(kod, argumenty(data, typ, kraj));
  }
  // A text that begins with a digit is a percentage and stays as it is; only worded rates such as
  // "NP" go through the translation.
  if (!t.empty() && !(t[0] >= '0' && t[0] <= '9')) t = przetlumacz(t);
  return t;
}

Liczba DurazodMagazynu::stawkaVATwartosc(int kod, const Data& data, int typ, const std::string& kraj) {
  return StawkiVAT::wartosc(kod, argumenty(data, typ, kraj));
}

// Works out the tax held in the gross price, rounds that tax and takes it off, so net and rounded
// tax add up to the gross again. With 123 at 23 percent: u is 0.23, the tax is 0.23 / 1.23 * 123 =
// 23 and the net price 100.
Liczba DurazodMagazynu::cenaNetto(const Liczba& g, int kod, const Data& data, int typ, const std::string& kraj) {
  Liczba s = stawkaVATwartosc(kod, data, typ, kraj);
  if (s.zero()) return g;
  Liczba u = s / Liczba(100);
  return g - qv::ZAOKRAGLIJ(u / (Liczba(1) + u) * g, Host().MagazynIMPP);
}

// Here too only the tax is rounded: 100 at 23 percent gives 100 + 23 = 123. Digits of the net
// price beyond the rounding are kept.
Liczba DurazodMagazynu::cenaBrutto(const Liczba& n, int kod, const Data& data, int typ, const std::string& kraj) {
  Liczba s = stawkaVATwartosc(kod, data, typ, kraj);
  return n + qv::ZAOKRAGLIJ(s * n / Liczba(100), Host().MagazynIMPP);
}

// ---- preferred sale price and price lists

namespace {

// Both helpers read the current record, so they have to be called between a successful XQL and its
// XQLCLOSE. The goods and the price lists use the same four price fields.
std::array<Liczba, 4> czteryCeny() { return {liczba("CENA"), liczba("CENA2"), liczba("CENA3"), liczba("CENA4")}; }
std::array<std::string, 4> czteryTypy() {
  return {przyciete(tekst("TYP")), przyciete(tekst("TYP2")), przyciete(tekst("TYP3")), przyciete(tekst("TYP4"))};
}

struct PamiecCen {
  std::map<std::string, Liczba> ceny;
};

}  // namespace

// Changes each of the four prices by its own type: "W" adds an amount, "P" adds a percentage, and
// any other type, the empty one included, replaces the price. From 100, "W" with 5 gives 105, "P"
// with -10 gives 90, and an empty type with 80 gives 80. An empty type with a zero value therefore
// sets the price to zero.
void DurazodMagazynu::uwzglednijCennik(std::array<Liczba, 4>& ceny, const std::array<Liczba, 4>& wartosci,
                                       const std::array<std::string, 4>& typy) {
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& t = typy[i];
    if (t == "W")
      ceny[i] += wartosci[i];
    else if (t == "P")
      ceny[i] = ceny[i] * (Liczba(1) + wartosci[i] / Liczba(100));
    else
      ceny[i] = wartosci[i];
  }
}

// Starts from the basic prices, then applies the price list of the contractor's group and after it
// the contractor's own. The order matters because each list works on the result of the one before:
// 100 with a group "P" of -10 and an own "W" of 5 gives 95, while the other way round it would be
// 94.5. The number of the price to use comes back through wybrana.
std::array<Liczba, 4> DurazodMagazynu::preferowaneCeny(const Wartosc& kontrahent, int numer, const std::string& magazyn,
                                                       const std::string& indeks, bool bezWlasnegoCennika,
                                                       std::optional<std::array<Liczba, 4>> ceny, int* wybrana) {
  std::string grupa;
  if (kontrahent.jestTekst() && qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", kontrahent)) {
    // Zero asks for the contractor's own preference. PREF_CENA counts from 0 and the price numbers
    // from 1, so 0 becomes 1 and 3 becomes 4; values outside are pulled back into 1 to 4.
    if (numer == 0) {
      std::int64_t p = liczba("PREF_CENA").naInt64() + 1;
      numer = static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(p, 4)));
    }
    // The group has to be read before XQLCLOSE, while the contractor's record is still the current
    // one.
    grupa = przyciete(tekst("GRUPA_K"));
    qv::XQLCLOSE();
  }
  // Prices handed in by the caller spare the read of the goods. If the goods aren't found the four
  // prices stay zero, and then a "P" list leaves them at zero while "W" and replacing lists still
  // give a price.
  if (!ceny) {
    ceny = std::array<Liczba, 4>{};
    if (qv::XQL(kTowar, magazyn, indeks)) {
      ceny = czteryCeny();
      qv::XQLCLOSE();
    }
  }
  // Values and types are copied out before the query is closed; the prices are changed only
  // afterwards. A list without an entry for these goods changes nothing.
  auto cennik = [&](std::string_view zapytanie, const Wartosc& kto) {
    if (!qv::XQL(zapytanie, kto, magazyn, indeks)) return;
    auto w = czteryCeny();
    auto t = czteryTypy();
    qv::XQLCLOSE();
    uwzglednijCennik(*ceny, w, t);
  };
  // The group's list applies even with bezWlasnegoCennika, which shuts out only the contractor's
  // own list.
  if (!grupa.empty()) cennik("FROM CENNIK WHERE GRUPA_K={1} AND MAGAZYN={2} AND INDEX={3}", Wartosc(grupa));
  if (!bezWlasnegoCennika && kontrahent.jestTekst())
    cennik("FROM CENNIK WHERE NAZWA_SKR={1} AND MAGAZYN={2} AND INDEX={3}", kontrahent);
  // Catches numbers outside 1 to 4 given by the caller, and also a 0 left over because the
  // contractor wasn't found.
  if (numer < 1 || numer > 4) numer = 1;
  if (wybrana) *wybrana = numer;
  return *ceny;
}

Liczba DurazodMagazynu::preferowanaCena(const Wartosc& kontrahent, int numer, const std::string& magazyn,
                                        const std::string& indeks, bool bezWlasnegoCennika,
                                        std::optional<std::array<Liczba, 4>> ceny) {
  int n = 1;
  auto c = preferowaneCeny(kontrahent, numer, magazyn, indeks, bezWlasnegoCennika, std::move(ceny), &n);
  // preferowaneCeny has set n to a value from 1 to 4, so the index stays within the array.
  return c[static_cast<std::size_t>(n - 1)];
}

// Remembers non-zero prices in the shared state under a key made of all the arguments. Such a
// price is returned as first computed for as long as its entry lives, so a later change in the
// price lists doesn't show through this call; use preferowanaCena where the current price is
// needed.
Liczba DurazodMagazynu::preferowanaCenaCached(const Wartosc& kontrahent, int numer, const std::string& magazyn,
                                              const std::string& indeks, bool bezWlasnegoCennika) {
  // Each part of the key says what it is, so that no two calls share one by accident.
  std::string k = (kontrahent.jestTekst() ? "T:" + kontrahent.tekst() : std::string("-")) + "\x1f" +
                  std::to_string(numer) + "\x1f" + magazyn + "\x1f" + indeks + "\x1f" + (bezWlasnegoCennika ? "1" : "0");
  auto& p = qv::StanPubliczny::Instancja().Czesc<PamiecCen>().ceny;
  auto it = p.find(k);
  // A remembered zero doesn't count as a price and is looked up again, so goods priced after the
  // first call are picked up.
  if (it != p.end() && !it->second.zero()) return it->second;
  Liczba c = preferowanaCena(kontrahent, numer, magazyn, indeks, bezWlasnegoCennika);
  p[k] = c;
  return c;
}

// ---- posting schemes and lump-sum rates

std::string DurazodMagazynu::schematKsiegowaniaTowaru(const std::string& magazyn, const std::string& indeks) {
  // The scheme set on the goods wins; when it is blank or the goods aren't found, the scheme of
  // the warehouse is used.
  std::string s;
  if (qv::XQL(kTowar, magazyn, indeks)) {
    s = przyciete(tekst("SCHEMATKS"));
    qv::XQLCLOSE();
  }
  return s.empty() ? schematKsiegowaniaMagazynu(magazyn) : s;
}

std::string DurazodMagazynu::schematKsiegowaniaMagazynu(const std::string& magazyn) {
  ObszarZachowany o;
  std::string s;
  if (qv::XQL("FROM MAGAZYN WHERE MAGAZYN={1}", magazyn)) {
    s = przyciete(tekst("SCHEMATKS"));
    qv::XQLCLOSE();
  }
  return s;
}

// Zero on the goods means "not set" and passes on to the warehouse's rate, so a rate of zero can't
// be set for single goods in a warehouse that has a rate.
Liczba DurazodMagazynu::stawkaRyczaltuTowaru(const std::string& magazyn, const std::string& indeks) {
  Liczba s;
  if (qv::XQL(kTowar, magazyn, indeks)) {
    s = liczba("STAWKAR");
    qv::XQLCLOSE();
  }
  return s.zero() ? stawkaRyczaltuMagazynu(magazyn) : s;
}

Liczba DurazodMagazynu::stawkaRyczaltuMagazynu(const std::string& magazyn) {
  ObszarZachowany o;
  Liczba s;
  if (qv::XQL("FROM MAGAZYN WHERE MAGAZYN={1}", magazyn)) {
    s = liczba("STAWKAR");
    qv::XQLCLOSE();
  }
  return s;
}

// ---- last prices

namespace {

// The goods' lines newest first over the years given, each with its document's header: the
// first line of a listed symbol whose document is the contractor's gives the price.
std::optional<CenaZRodzajem> ostatniaCena(const std::string& kontrahent, const std::string& magazyn,
                                          const std::string& indeks, std::string_view symbole,
                                          const std::vector<int>& lata, bool bruttoPoczatkowe) {
  ObszarZachowany o;
  // The years are searched in the order given, and the first one with a match ends the search, so
  // callers must list the newest year first.
  for (int rok : lata) {
    RokDanych r(rok);
    if (!qv::XQL("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} ORDER BY DATA_DOK DESC, ID DESC", magazyn,
                 indeks))
      continue;
    std::optional<CenaZRodzajem> wynik;
    while (!wynik && qv::XQLNEXT()) {
      std::string symbol = tekst("SYMBOL");
      if (!wZbiorze(symbol, symbole)) continue;
      // The price is read before the header query, which makes the document's header the current
      // record.
      Liczba cena = liczba("CENA");
      std::string skr;
      // The header decides whether the price is gross; the caller's default holds only if no
      // header is found.
      bool brutto = bruttoPoczatkowe;
      if (qv::XQL(kNaglowek, pole("ROK"), pole("SYMBOL"), pole("MIESIAC"), pole("NUMER"))) {
        skr = tekst("NAZWA_SKR");
        brutto = logiczne("CENA_BRT");
        qv::XQLCLOSE();
      }
      if (przyciete(skr) == przyciete(kontrahent)) wynik = CenaZRodzajem{cena, brutto};
    }
    // The query on the lines is closed on both ways out of the loop, before the year guard r ends
    // its scope.
    qv::XQLCLOSE();
    if (wynik) return wynik;
  }
  return std::nullopt;
}

}  // namespace

// Looks through the "PZ " documents of the booking year only. Without one from this contractor it
// falls back to the CENA_ZAK of the goods, taken as net, and gives nothing only if the goods
// aren't found either.
std::optional<CenaZRodzajem> DurazodMagazynu::ostatniaCenaZakupu(const std::string& kontrahent,
                                                                 const std::string& magazyn,
                                                                 const std::string& indeks) {
  auto c = ostatniaCena(kontrahent, magazyn, indeks, "PZ ", {qv::DaneHosta().rokKsiegowy}, false);
  if (c) return c;
  ObszarZachowany o;
  if (qv::XQL(kTowar, magazyn, indeks)) {
    c = CenaZRodzajem{liczba("CENA_ZAK"), false};
    qv::XQLCLOSE();
  }
  return c;
}

std::optional<CenaZRodzajem> DurazodMagazynu::ostatniaCenaSprzedazy(const std::string& kontrahent,
                                                                    const std::string& magazyn,
                                                                    const std::string& indeks) {
  int teraz = Data::dzisiaj().rok();
  std::vector<int> lata;
  // The current year and the two before it, and as many more as SWOCKL says: in 2024 with SWOCKL 1
  // the years are 2024, 2023, 2022 and 2021. A negative SWOCKL counts as 0.
  for (int r = teraz; r >= teraz - 2 - std::max(0, HostMagazynu().SWOCKL); --r) lata.push_back(r);
  return ostatniaCena(kontrahent, magazyn, indeks, "WZ |FA |PA |RA ", lata, HostMagazynu().CenyBrutto);
}

// A price already of the wanted kind comes back unrounded. Otherwise the converted price itself is
// rounded, unlike in cenaNetto, which rounds the tax: gross 123 at 23 percent gives 123 / 1.23 =
// 100.
Liczba DurazodMagazynu::konwertujCeneNettoBrutto(const Liczba& cena, bool jestBrutto, bool brutto, int kod,
                                                 const Data& data) {
  if (jestBrutto == brutto) return cena;
  Liczba czynnik = Liczba(1) + stawkaVATwartosc(kod, data) / Liczba(100);
  return qv::ZAOKRAGLIJ(jestBrutto ? cena / czynnik : cena * czynnik, Host().MagazynIMPP);
}

// Converts a price between two currencies by way of the home currency. A zero rate means
// "unknown": if a rate that is needed is missing, the price comes back unchanged, still in the
// source currency.
Liczba DurazodMagazynu::konwertujCene(const Liczba& cena, const std::string& waluta, const Liczba& kurs,
                                      const std::string& walutaDocelowa, const Liczba& kursDocelowy) {
  if (cena.zero() || (kurs.zero() && kursDocelowy.zero())) return cena;
  // All spellings of the home currency are brought to three blanks, so that the tests below need
  // only ask whether the text is blank.
  std::string z = Waluta::krajowa(waluta) ? "   " : waluta;
  std::string d = Waluta::krajowa(walutaDocelowa) ? "   " : walutaDocelowa;
  bool zKrajowej = qv::Pusty(z), doKrajowej = qv::Pusty(d);
  if ((zKrajowej && doKrajowej) || przyciete(z) == przyciete(d)) return cena;
  Liczba c = cena;
  if (zKrajowej) {
    if (!kursDocelowy.zero()) c = Kursy::przeliczOdwrotnieCene(c, kursDocelowy, d).value_or(c);
  } else if (doKrajowej) {
    if (!kurs.zero()) c = Kursy::przeliczCene(c, kurs, z).value_or(c);
  } else if (!kurs.zero() && !kursDocelowy.zero()) {
    // Between two foreign currencies the price goes first into the home currency and then into the
    // target one. The condition asks for both rates, since one alone would leave the amount
    // halfway.
    c = Kursy::przeliczCene(c, kurs, z).value_or(c);
    c = Kursy::przeliczOdwrotnieCene(c, kursDocelowy, d).value_or(c);
  }
  return c;
}

Liczba DurazodMagazynu::cenaSprzedazy(const Wartosc& kontrahent, const Wartosc& magazyn, const Wartosc& indeks,
                                      const Wartosc& stawka, bool brutto, const Data& data) {
  // Arguments left out are taken from the current record. They are read first, before the price
  // searches below run their own queries.
  std::string m = magazyn.brak() ? tekst("MAGAZYN") : magazyn.jakoTekst();
  std::string i = indeks.brak() ? tekst("INDEX") : indeks.jakoTekst();
  int s = static_cast<int>((stawka.brak() ? liczba("STAWKAVAT") : stawka.jakoLiczba()).naInt64());
  std::optional<CenaZRodzajem> c;
  if (HostMagazynu().SprzedazWedlugOstatniejCenyKontrahenta)
    c = ostatniaCenaSprzedazy(kontrahent.jakoTekst(), m, i);
  // Number 0 lets preferowaneCeny choose by the contractor's PREF_CENA. These prices carry no mark
  // of their own, so the CenyBrutto setting says whether they are gross.
  if (!c) c = CenaZRodzajem{preferowanaCena(kontrahent, 0, m, i), HostMagazynu().CenyBrutto};
  return konwertujCeneNettoBrutto(c->cena, c->brutto, brutto, s, data);
}

std::optional<Liczba> DurazodMagazynu::cenaZakupu(const Wartosc&, const std::string& magazyn, const std::string& indeks,
                                                  int stawka, bool brutto, const Data& data) {
  std::optional<Liczba> c;
  // If the current record has a CENA_ZAK field it is used as it stands, without looking at magazyn
  // and indeks, so the caller must be on the record of the right goods. Only without that field
  // are the goods looked up; if they aren't found there is no price.
  if (qv::ISFIELDVAR("CENA_ZAK")) {
    c = liczba("CENA_ZAK");
  } else if (qv::XQL(kTowar, magazyn, indeks)) {
    c = liczba("CENA_ZAK");
    qv::XQLCLOSE();
  }
  if (!c) return c;
  return konwertujCeneNettoBrutto(*c, false, brutto, stawka, data);
}

}  // namespace vivevodo
