/*
 * Turns a rate code and a day into a percentage and back, and reads, writes or totals the current
 * record's amount columns by those codes. The periods are one part of the public state, which
 * starts as the built-in table and is replaced whole by wczytaj. Stawki is the common gate: it
 * takes the period from wybierzOkres, or a member state's percentages for documents kept in a
 * foreign currency, and the look-ups, splits, column functions and choice lists search the rows it
 * returns. The column functions work on the selected work area, so the document's record must be
 * current there.
 */
#include "lib/vat/StawkiVAT.h"

#include <algorithm>

#include "lib/basics/PoleFormularza.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;

namespace {

// The order matters: Stawki gives a member state's percentages these codes by position, so the
// first becomes 22, the second 7, the third 12 and the fourth 3.
const std::vector<int> kWszystkieStawki = {22, 7, 12, 3, 0, -1, -2, 81, 82, 83, 84};
// {transitional code, code of the previous period's rate}
constexpr std::array<std::pair<int, int>, 4> kPrzejsciowe = {{{81, 22}, {82, 12}, {83, 7}, {84, 3}}};

WierszStawki zwolnione() { return {"F", -1, "Zwolnione", Liczba(0), Liczba(1), "ZW"}; }
WierszStawki niePodlega() { return {"G", -2, "Nie podlega", Liczba(0), Liczba(0), "NP"}; }
// The kind of -1 gives this row the sort key 0 + 100 × -1 = -100, below the not-subject row's 0,
// which is what puts it at the end of a choice list.
WierszStawki techniczna() { return {"X", 99, "0% techniczne", Liczba(0), Liczba(-1), "0%"}; }

// The periods in force: a part of the public state, the built-in table until STVAT is read.
struct StanStawekVAT {
  std::vector<OkresStawek> aStawki = StawkiVAT::StawkiPoczatkowe();
};
StanStawekVAT& stan() { return qv::StanPubliczny::Instancja().Czesc<StanStawekVAT>(); }

Data dzien(const Data& d) { return d.pusta() ? Data::dzisiaj() : d; }

// Scans from the newest period back and takes the first that had begun by the day, so the periods
// must stand in ascending order of their start: with the built-in table a day in 2015 meets 2011
// first. A day before every period gets the oldest one. The list must not be empty, which wczytaj
// ensures by falling back to the built-in table.
const OkresStawek& wybierzOkres(const Data& d, int przesuniecie) {
  const auto& okresy = stan().aStawki;
  const int n = static_cast<int>(okresy.size());
  for (int i = n; i >= 1; --i) {
    int j = i + przesuniecie;
    // The upper end is guarded too: a shift past the last period chooses nothing there.
    if (j >= 1 && j <= n && okresy[j - 1].od <= d) return okresy[j - 1];
  }
  return okresy.front();
}

std::string polePtu(char litera) { return std::string("PTU_") + litera; }

// A column that the current table lacks counts as 0, so the totals can add up columns that not
// every document table has.
Liczba liczbaPola(std::string_view nazwa) {
  if (!qv::ISFIELDVAR(nazwa)) return Liczba(0);
  return qv::POLE(nazwa).value_or(Wartosc()).jakoLiczba();
}

// The name of a rate letter from the current STVAT record: "23%", then the name, if any.
std::string Nazwa(char litera) {
  std::string t = StawkiVAT::StrTrim(liczbaPola(polePtu(litera))) + "%";
  std::string poleNazwy = polePtu(litera) + "_N";
  if (qv::ISFIELDVAR(poleNazwy)) {
    std::string nazwa(qv::Obetnij(qv::POLE(poleNazwy).value_or(Wartosc()).jakoTekst()));
    if (!nazwa.empty()) t += " " + nazwa;
  }
  return t;
}

// The result points into the vector passed in. Callers therefore keep the rows of Stawki in a
// local variable for as long as they use the pointer.
const WierszStawki* wiersz(const std::vector<WierszStawki>& w, int kod) {
  for (const auto& r : w)
    if (r.kod == kod) return &r;
  return nullptr;
}

// The column suffix of a rate code of 0 or more: two digits, "0" for zero.
std::string przyrostek(int kod) {
  std::string s = (kod < 10 ? "0" : "") + std::to_string(kod);
  return s == "00" ? "0" : s;
}

// Codes below 0 have a net column but no VAT column, and an unknown negative code has neither. A
// code of 0 or more always yields a name, which is why nazwaKolumny and sumaKolumn dereference the
// result unchecked after testing the code.
std::optional<std::string> kolumna(int kod, bool netto) {
  if (kod >= 0) return (netto ? "NETTO" : "VAT") + przyrostek(kod);
  if (!netto) return std::nullopt;
  switch (kod) {
    case -1: return "NETTOZWOL";
    case -2: return "NETTO_NP";
    case -3:
      // The tables of the accounting product name the without-deduction column either way.
      return qv::ISFIELDVAR("BEZ_ODL") || !qv::ISFIELDVAR("BEZODL") ? "BEZ_ODL" : "BEZODL";
    default: return std::nullopt;
  }
}

std::vector<WierszStawki> wierszeDnia(const Data& d) {
  ArgumentyStawek a;
  a.data = d;
  return StawkiVAT::Stawki(a);
}

std::string nazwaKolumny(const Liczba& procent, const Data& d, bool netto) {
  for (const auto& r : wierszeDnia(d))
    if (r.procent == procent && r.kod >= 0) return *kolumna(r.kod, netto);
  return "";
}

// Adds up every matching row, because two codes can share a percentage: when a transitional period
// leaves rate A unchanged, codes 81 and 22 both match and both columns count. The exempt and
// not-subject rows also hold 0% but are left out by their negative codes.
Liczba sumaKolumn(const Liczba& procent, const Data& d, bool netto) {
  Liczba suma;
  for (const auto& r : wierszeDnia(d))
    if (r.procent == procent && r.kod >= 0) suma += liczbaPola(*kolumna(r.kod, netto));
  return suma;
}

// Reads when no value is given and writes otherwise. Stawki never returns a row for -3, so that
// code passes through untouched, as do the VAT side of -1 and -2 and any column the table lacks.
std::optional<Liczba> poKodzie(int kod, const Data& d, std::optional<Liczba> wartosc, bool netto) {
  for (const auto& r : wierszeDnia(d)) {
    if (r.kod != kod) continue;
    auto k = kolumna(kod, netto);
    if (!k || !qv::ISFIELDVAR(*k)) continue;
    if (!wartosc) {
      wartosc = qv::POLE(*k).value_or(Wartosc()).jakoLiczba();
    } else if (!qv::ZAPISZPOLE(*k, Wartosc(*wartosc))) {
      qv::DIAGNOSTYKA().trace("StawkiVAT: nie zapisano kolumny", *k);
    }
  }
  return wartosc;
}

Liczba kolumny(std::initializer_list<const char*> nazwy) {
  Liczba s;
  for (const char* n : nazwy) s += liczbaPola(n);
  return s;
}

// The currency step of the totals: a one-stop-shop document keeps its amounts in WALUTA.
std::optional<Liczba> wWalucie(const Liczba& suma, std::string_view waluta, bool zaokraglij) {
  // Any other document returns its sum here, unconverted and unrounded; the requested currency is
  // looked at only past this test.
  if (!DurazodMagazynu::wartosciDokumentuZapisaneWWalucieObcej()) return suma;
  std::string walutaDokumentu(qv::Obetnij(qv::POLE("WALUTA").value_or(Wartosc()).jakoTekst()));
  std::optional<Liczba> w;
  if (waluta == "EUR") {
    if (walutaDokumentu == "EUR") return suma;
    w = Kursy::przeliczOdwrotnie(suma, liczbaPola("KURS_EUR"), "EUR");
  } else {
    w = Kursy::przelicz(suma, liczbaPola("KURS"), walutaDokumentu);
  }
  // Without a usable rate there is no total at all. Returning the plain sum would pass an amount
  // in the document's currency off as a converted one.
  if (!w) {
    qv::DIAGNOSTYKA().trace("StawkiVAT: brak kursu dokumentu w walucie", walutaDokumentu);
    return std::nullopt;
  }
  return zaokraglij ? qv::ZAOKRAGLIJ(*w, 2) : *w;
}

}  // namespace

const std::vector<int>& StawkiVAT::wszystkieStawki() { return kWszystkieStawki; }

// The codes stay fixed while the percentages move: code 12 means 12% from 1992 and 4% from 2011,
// code 3 means 3% and then 5%.
std::vector<OkresStawek> StawkiVAT::StawkiPoczatkowe() {
  auto okres = [](int rok, int a, int b, int c, int d) {
    auto w = [](const char* l, int kod, int p) {
      std::string t = std::to_string(p) + "%";
      return WierszStawki{l, kod, t, Liczba(p), Liczba(2), t};
    };
    return OkresStawek{qv::PIERWSZYDZIENROKU(rok), false,
                       {w("A", 22, a), w("B", 7, b), w("C", 12, c), w("D", 3, d), w("E", 0, 0), zwolnione(), niePodlega()}};
  };
  return {okres(1992, 22, 7, 12, 3), okres(2011, 23, 8, 4, 5)};
}

void StawkiVAT::wczytaj() {
  // Opening STVAT changes the selected work area. The caller's area is selected again at the end,
  // so that its later column reads still hit its own record.
  const int zapamietany = qv::WYBRANYOBSZAR();
  std::vector<OkresStawek> okresy;
  if (qv::OTWORZZBIOR("STVAT") > 0) {
    const std::vector<WierszStawki>* poprzednie = nullptr;
    for (; !qv::DBEOF(); qv::DBSKIP()) {
      OkresStawek o;
      o.od = qv::POLE("DATA").value_or(Wartosc()).jakoData();
      o.przejsciowy = qv::POLE("OKRES_P").value_or(Wartosc()).jakoLogiczna();
      // Transitional rows copy the percentages of the period read just before, so the records must
      // come in date order. After a period with 22% for rate A, code 81 carries 22% while code 22
      // carries the new percentage. A transitional first record has nothing to copy and gets only
      // the ordinary rows.
      if (o.przejsciowy && poprzednie) {
        for (auto [przejsciowy, kodPoprzedni] : kPrzejsciowe)
          for (const auto& r : *poprzednie)
            if (r.kod == kodPoprzedni)
              o.wiersze.push_back({"A'", przejsciowy, r.opis, r.procent, Liczba(2), r.opisKrotki});
      }
      for (auto [litera, kod] : {std::pair{'A', 22}, {'B', 7}, {'C', 12}, {'D', 3}, {'E', 0}}) {
        std::string n = Nazwa(litera);
        o.wiersze.push_back({std::string(1, litera), kod, n, liczbaPola(polePtu(litera)), Liczba(2), n});
      }
      o.wiersze.push_back(zwolnione());
      o.wiersze.push_back(niePodlega());
      okresy.push_back(std::move(o));
      // Set anew after each push_back, since growing the vector may move its elements and leave
      // the earlier pointer dangling.
      poprzednie = &okresy.back().wiersze;
    }
    qv::ZAMKNIJZBIOR();
  }
  // The fallback covers both a table that could not be opened and one without records, and keeps
  // the list from ever being empty.
  stan().aStawki = okresy.empty() ? StawkiPoczatkowe() : std::move(okresy);
  qv::WYBIERZOBSZAR(zapamietany);
}

std::vector<WierszStawki> StawkiVAT::Stawki(const ArgumentyStawek& a) {
  const Data d = dzien(a.data);
  // For these documents the period table, the shift and the transitional switch play no part.
  // Austria's 20, 13 and 10 come out as codes 22, 7 and 12, followed by the exempt row; there is
  // no not-subject row. A state without percentages on that day leaves the exempt row alone.
  if (DurazodMagazynu::wartosciDokumentuZapisaneWWalucieObcej(Wartosc(a.rodzajDokumentu))) {
    std::vector<WierszStawki> w;
    auto procenty = DlaKraju(a.kraj, d);
    for (std::size_t i = 0; i < procenty.size() && i < kWszystkieStawki.size(); ++i) {
      std::string t = procenty[i].tekst() + "%";
      w.push_back({"X", kWszystkieStawki[i], t, procenty[i], procenty[i], t});
    }
    w.push_back(zwolnione());
    return w;
  }
  std::vector<WierszStawki> w = wybierzOkres(d, a.przesuniecie).wiersze;
  if (!a.zPrzejsciowymi)
    std::erase_if(w, [](const WierszStawki& r) { return r.kod >= 81 && r.kod <= 84; });
  return w;
}

// The kind outweighs the percentage: 23% taxed has the key 23 + 200 = 223, taxed 0% has 200,
// exempt 100 and not subject 0. A member state's row holds its percentage as the kind, so 20%
// gives 2020 and still sorts by percentage. Equal keys keep their order.
std::vector<WierszStawki> StawkiVAT::Sort(std::vector<WierszStawki> w) {
  auto klucz = [](const WierszStawki& r) { return r.procent + Liczba(100) * r.rodzaj; };
  std::stable_sort(w.begin(), w.end(), [&](const WierszStawki& x, const WierszStawki& y) { return klucz(x) > klucz(y); });
  return w;
}

// A code that is not in force gives 0, the same as a true 0% rate. Use opis, which answers "Brak",
// to tell them apart.
Liczba StawkiVAT::wartosc(int kod, const ArgumentyStawek& a) {
  auto w = Stawki(a);
  const WierszStawki* r = wiersz(w, kod);
  return r ? r->procent : Liczba(0);
}

// The factor from net to gross: 23% gives 1.23. Four decimals are enough for a percentage with
// two, such as 5.25% giving 1.0525.
Liczba StawkiVAT::wartoscBrutto(int kod, const ArgumentyStawek& a) {
  return qv::ZAOKRAGLIJ(Liczba(1) + wartosc(kod, a) / Liczba(100), 4);
}

Liczba StawkiVAT::wartoscVAT(int kod, const ArgumentyStawek& a) { return qv::ZAOKRAGLIJ(wartosc(kod, a) / Liczba(100), 4); }

std::string StawkiVAT::opis(int kod, const ArgumentyStawek& a) {
  auto w = Stawki(a);
  const WierszStawki* r = wiersz(w, kod);
  return r ? r->opis : "Brak";
}

std::string StawkiVAT::opisKrotki(int kod, const ArgumentyStawek& a) {
  auto w = Stawki(a);
  const WierszStawki* r = wiersz(w, kod);
  return r ? r->opisKrotki : "Brak";
}

// -1 stands for exempt and is answered without a look-up. The first matching row wins, so 0% at
// home gives code 0, because row E precedes the exempt and not-subject rows.
std::optional<int> StawkiVAT::StawkaWBazieDanych(const Liczba& procent, const ArgumentyStawek& a) {
  if (procent == Liczba(-1)) return -1;
  for (const auto& r : Stawki(a))
    if (r.procent == procent) return r.kod;
  return std::nullopt;
}

// Unlike StawkaWBazieDanych, the marker -1 gives an empty list here, while 0% at home gives all
// three codes 0, -1 and -2.
std::vector<int> StawkiVAT::StawkiWBazieDanych(const Liczba& procent, const ArgumentyStawek& a) {
  std::vector<int> kody;
  if (procent == Liczba(-1)) return kody;
  for (const auto& r : Stawki(a))
    if (r.procent == procent) kody.push_back(r.kod);
  return kody;
}

bool StawkiVAT::okresPrzejsciowy(const Data& data, int przesuniecie) {
  return wybierzOkres(dzien(data), przesuniecie).przejsciowy;
}

int StawkiVAT::wDacie(int kod, const Data& odDnia, const Data& doDnia) {
  // These codes hold no percentage of their own. Looked up like the others they would count as 0%
  // and turn into code 0.
  if (kod == -1 || kod == -2 || kod == -3) return kod;
  ArgumentyStawek z;
  z.data = odDnia;
  const Liczba p = wartosc(kod, z);
  ArgumentyStawek na;
  na.data = doDnia;
  // The match is by percentage, so a document at 22% moved into a transitional period with 23%
  // becomes code 81. Moved into the built-in 2011 period, which has no 22%, it ends in the notice
  // and -2.
  for (const auto& r : Stawki(na))
    if (r.procent == p) return r.kod;
  qv::POWIADOMIENIE("Nie można było zamapować stawki VAT " + p.tekst() + "% z dnia " + odDnia.tekst() +
                    " na stawkę w dniu " + doDnia.tekst() +
                    ". Stawka automatycznie zostanie zamieniona na \"Nie podlega\". Sprawdź czy daty są datami z "
                    "sąsiednich okresów stawek VAT oraz czy następujący okres jest okresem przejściowym.");
  return -2;
}

std::string StawkiVAT::formatString(std::string_view tekst) {
  // Trimming starts only when a separator is found, so "100" keeps its zeros. "10.00" loses both
  // zeros and then the bare point.
  std::size_t p = tekst.find_last_of(".,");
  if (p == std::string_view::npos) return std::string(tekst);
  std::string t(tekst);
  while (t.size() > p + 1 && t.back() == '0') t.pop_back();
  if (t.size() == p + 1) t.pop_back();
  return t;
}

std::string StawkiVAT::StrTrim(const Liczba& n) {
  std::string t0 = qv::STRTRIM(n, std::nullopt, 0), t1 = qv::STRTRIM(n, std::nullopt, 1),
              t2 = qv::STRTRIM(n, std::nullopt, 2);
  // The two-decimal text is the yardstick: the shortest form with the same value wins, so 23.00
  // gives "23" and 5.50 gives "5.5".
  if (qv::WartoscLiczbowa(t2) == qv::WartoscLiczbowa(t0)) return t0;
  if (qv::WartoscLiczbowa(t2) == qv::WartoscLiczbowa(t1)) return t1;
  return n.tekst();
}

std::optional<Liczba> StawkiVAT::naPodstawieNettoIBrutto(const Liczba& netto, const Liczba& vat, const ArgumentyStawek& a,
                                                         std::optional<Liczba> tolerancja) {
  const Liczba tol = tolerancja.value_or(Liczba::z("0.05"));
  // No VAT means 0% whatever the net amount is. The loop below skips zero rates, so it could not
  // find this answer.
  if (vat.zero()) return Liczba(0);
  Liczba najlepsza = Liczba::z("99999999.99");
  const WierszStawki* wybrany = nullptr;
  auto w = Stawki(a);
  for (const auto& r : w) {
    if (r.procent.zero()) continue;
    // Compares the VAT each rate would give, rounded to two decimals, with the VAT stated. Net 100
    // with VAT 22.97 is 0.03 away from 23% and passes the default tolerance of 0.05; VAT 22.90 is
    // 0.10 away and gives no value. On a tie the earlier row stays.
    Liczba d = (qv::ZAOKRAGLIJ(netto * r.procent / Liczba(100), 2) - vat).abs();
    if (d < najlepsza) {
      najlepsza = d;
      wybrany = &r;
    }
  }
  if (wybrany && najlepsza <= tol) return wybrany->procent;
  return std::nullopt;
}

std::optional<std::array<CzescPodzialu, 2>> StawkiVAT::jakoKombinacjaStawek(const Liczba& netto, const Liczba& vat,
                                                                            const ArgumentyStawek& a) {
  auto w = Stawki(a);
  if (w.size() < 2) return std::nullopt;
  const Liczba s1 = w[0].procent / Liczba(100), s2 = w[1].procent / Liczba(100);
  // Equal rates would make the divisor below zero.
  if (s1 == s2) return std::nullopt;
  // Solves n1 + n2 = net and n1·s1 + n2·s2 = VAT for the first two rows only. With 23% and 8%, net
  // 200 and VAT 31 give n2 = (31 - 46) / (0.08 - 0.23) = 100, so n1 = 100 and the VAT parts are 23
  // and 8.
  Liczba n2 = (vat - netto * s1) / (s2 - s1);
  Liczba n1 = netto - n2;
  n2 = qv::ZAOKRAGLIJ(n2, 2);
  n1 = qv::ZAOKRAGLIJ(n1, 2);
  const Liczba v1 = qv::ZAOKRAGLIJ(n1 * s1, 2), v2 = qv::ZAOKRAGLIJ(n2 * s2, 2);
  // Rounding the parts can shift a sum by a grosz. A split that does not add up exactly to both
  // inputs is refused.
  if (n1 + n2 != netto || v1 + v2 != vat) return std::nullopt;
  return std::array<CzescPodzialu, 2>{CzescPodzialu{n1, v1, s1 * Liczba(100)}, CzescPodzialu{n2, v2, s2 * Liczba(100)}};
}

std::string StawkiVAT::FieldNettoNazwa(const Liczba& procent, const Data& data) { return nazwaKolumny(procent, data, true); }
std::string StawkiVAT::FieldVATNazwa(const Liczba& procent, const Data& data) { return nazwaKolumny(procent, data, false); }
Liczba StawkiVAT::FieldNetto(const Liczba& procent, const Data& data) { return sumaKolumn(procent, data, true); }
Liczba StawkiVAT::FieldVAT(const Liczba& procent, const Data& data) { return sumaKolumn(procent, data, false); }

std::optional<Liczba> StawkiVAT::FieldNettoSBD(int kod, const Data& data, std::optional<Liczba> w) {
  return poKodzie(kod, data, w, true);
}
std::optional<Liczba> StawkiVAT::FieldVATSBD(int kod, const Data& data, std::optional<Liczba> w) {
  return poKodzie(kod, data, w, false);
}

std::optional<Liczba> StawkiVAT::FieldTotalNetto(bool bezOdl, bool bezNp, bool bezZw, std::string_view waluta) {
  Liczba suma = kolumny({"NETTO22", "NETTO12", "NETTO07", "NETTO03", "NETTO81", "NETTO82", "NETTO83", "NETTO84", "NETTO0"});
  if (!bezZw) suma += liczbaPola("NETTOZWOL");
  if (!bezOdl) {
    suma += liczbaPola(*kolumna(-3, true));
    // Taken off only together with the without-deduction column, so leaving that column out leaves
    // this correction out too.
    if (qv::ISFIELDVAR("VAT_NIEODA")) suma -= liczbaPola("VAT_NIEODA");
  }
  if (!bezNp) suma += liczbaPola("NETTO_NP");
  // The net total is left unrounded after a conversion, whereas FieldTotalVat rounds its own to
  // two decimals.
  return wWalucie(suma, waluta, false);
}

std::optional<Liczba> StawkiVAT::FieldTotalVat(std::string_view waluta) {
  Liczba suma = kolumny({"VAT22", "VAT12", "VAT07", "VAT03", "VAT81", "VAT82", "VAT83", "VAT84"});
  return wWalucie(suma, waluta, true);
}

std::optional<Liczba> StawkiVAT::FieldTotalBrutto(bool bezOdl, bool bezNp, bool bezZw, std::string_view waluta) {
  const auto& u = Host().oUstawieniaFirmy;
  // The stored BRUTTO is returned as it is, without regard to the flags, unless the record has a
  // REJESTR and the company setting REJVBRT is on. Documents kept in a foreign currency always
  // take the computed sum.
  if ((liczbaPola("REJESTR").zero() || !u || !u->REJVBRT) && !DurazodMagazynu::wartosciDokumentuZapisaneWWalucieObcej())
    return liczbaPola("BRUTTO");
  auto n = FieldTotalNetto(bezOdl, bezNp, bezZw, waluta);
  auto v = FieldTotalVat(waluta);
  if (!n || !v) return std::nullopt;
  return *n + *v;
}

std::optional<Liczba> StawkiVAT::FieldTotal(bool bezOdl, bool bezNp, bool bezZw, std::string_view waluta) {
  // A record without REJESTR gives its stored BRUTTO, with flags and currency unused; any other
  // gives the net total.
  if (liczbaPola("REJESTR").zero()) return liczbaPola("BRUTTO");
  return FieldTotalNetto(bezOdl, bezNp, bezZw, waluta);
}

std::vector<WierszStawki> StawkiVAT::ListaWyboru(const ArgumentyStawek& a, bool zTechniczna) {
  auto w = Stawki(a);
  if (zTechniczna) w.push_back(techniczna());
  w = Sort(std::move(w));
  const Wartosc rodzaj(a.rodzajDokumentu);
  std::vector<WierszStawki> lista;
  for (auto& r : w) {
    // The not-subject row is renamed where the buyer is the taxpayer. Otherwise it is dropped for
    // a known document type that is not outside the country; type 0 keeps it under its own name.
    if (r.kod == -2) {
      if (DurazodMagazynu::podatnikiemJestNabywca(rodzaj)) {
        r.opis = "Odwrotne obciążenie";
      } else if (a.rodzajDokumentu != 0 && !DurazodMagazynu::pozaTerytoriumKraju(rodzaj)) {
        continue;
      }
    }
    lista.push_back(std::move(r));
  }
  return lista;
}

void StawkiVAT::wypelnijPole(PoleFormularza& pole, const ArgumentyStawek& a, bool zTechniczna) {
  ArgumentyStawek w = a;
  w.przesuniecie = 0;
  for (const auto& r : ListaWyboru(w, zTechniczna)) pole.addItem(r.opis);
}

// On a day in 2015 the built-in rates sort to 23, 8, 5, 4, 0, exempt, not subject, so code 7 is at
// position 2 but code 12, then 4%, is at position 4.
int StawkiVAT::wPoluZwijanym(int kod, const ArgumentyStawek& a, bool zTechniczna) {
  auto lista = ListaWyboru(a, zTechniczna);
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].kod == kod) return static_cast<int>(i) + 1;
  return 1;
}

std::optional<int> StawkiVAT::zPolaZwijanego(int pozycja, const ArgumentyStawek& a, bool zTechniczna) {
  if (pozycja == 0) return 22;
  auto lista = ListaWyboru(a, zTechniczna);
  if (pozycja < 1 || pozycja > static_cast<int>(lista.size())) return std::nullopt;
  return lista[pozycja - 1].kod;
}

}  // namespace vivevodo
