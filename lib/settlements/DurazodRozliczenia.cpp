/*
 * Works out what is owed and paid on settlement records, builds calendars of receivables and
 * payables, and writes payments back. The single-record methods read the current record's fields
 * by name, so the caller must stand on a record; the document methods visit the matching records
 * of WPISY and DZIENNIK and combine those results. Payments lie in ZAPLATK, while a record keeps
 * its paid amount in WARTOSC_Z, which aktualizujZaplacono refills from the payments. Missing
 * required fields raise an error, whereas a payment that cannot be converted is reported and left
 * out of the sum.
 */
#include "lib/settlements/DurazodRozliczenia.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/DaneRoczne.h"
#include "lib/settlements/EnumeratorRekordow.h"
#include "lib/vat/Kursy.h"
#include "lib/vat/OknoPobierania.h"
#include "lib/vat/StawkiVAT.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;

namespace {

// DATA_DOK is the date of the document paid for and serves as part of its key; the payment's own
// date is in DATA.
constexpr std::string_view kZaplatyDokumentu =
    "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr std::string_view kDokumentMagazynowy = "FROM OBROTYD WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";

// Both books share one key, and here the document's date is in DATA. A name other than "DZIENNIK"
// gives the WPISY query.
std::string_view zapytanieKsiegi(std::string_view tabela) {
  return tabela == "DZIENNIK" ? "FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}"
                              : "FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}";
}

bool ma(std::string_view n) { return qv::ISFIELDVAR(n); }

// A field the rule reads without a test must be there.
Wartosc pole(std::string_view n) {
  auto w = qv::POLE(n);
  // The code counts on RAISEERROR not returning, since the next line dereferences the optional.
  if (!w) qv::RAISEERROR("Brak pola " + std::string(n) + " w rekordzie rozrachunku");
  return *w;
}
Liczba liczba(std::string_view n) { return pole(n).jakoLiczba(); }
Data data(std::string_view n) { return pole(n).jakoData(); }
std::string tekst(std::string_view n) { return pole(n).jakoTekst(); }
Liczba zl2(const Liczba& x) { return qv::ZAOKRAGLIJ(x, 2); }
bool rowne(const Liczba& a, const Liczba& b) { return (a <=> b) == 0; }
std::string obetnij(std::string_view t) { return std::string(qv::Obetnij(t)); }

// The current record's amount in złoty, and back, at the record's rate with the currency's
// unit count.
Liczba naZlote(const Liczba& kwota) {
  std::string w = tekst("WALUTA");
  // For the domestic currency a zero rate is passed and KURS is not read, so a złoty record
  // without that field converts instead of raising an error.
  auto r = Kursy::przelicz(kwota, Waluta::krajowa(w) ? Liczba() : liczba("KURS"), w);
  if (!r) qv::RAISEERROR("Dokument w walucie " + obetnij(w) + " nie ma kursu: nie można przeliczyć jego kwot na złote");
  return *r;
}
Liczba naWalute(const Liczba& kwota) {
  std::string w = tekst("WALUTA");
  auto r = Kursy::przeliczOdwrotnie(kwota, Waluta::krajowa(w) ? Liczba() : liczba("KURS"), w);
  if (!r) qv::RAISEERROR("Dokument w walucie " + obetnij(w) + " nie ma kursu: nie można przeliczyć jego kwot z złotych");
  return *r;
}
Liczba wymagana(std::optional<Liczba> x) {
  if (!x) qv::RAISEERROR("Brak kursu waluty dokumentu: nie można ustalić sumy jego stawek VAT");
  return *x;
}

// The firm keeps the VAT that the buyer accounts for in the settlement on that day.
bool vatWRozrachunku(const Data& dzien) {
  const auto& f = Host().oFirma;
  // The last day counts as inside the period. Without firm data the answer is no.
  return f && f->vatPodlegaRozrachunkowi && dzien <= f->vatPodlegaRozrachunkowiDoDnia;
}

// The record is settled without its VAT: the buyer accounts for it (the first test being the
// buyer-is-taxpayer one for the amount, reverse charge for the VAT part) and the record is in
// a VAT register or has no register field.
bool bezVat(const Data& dzien, bool odwrotneObciazenie) {
  // This comes first: while the firm keeps such VAT in the settlement, none of the buyer tests
  // below matters.
  if (vatWRozrachunku(dzien)) return false;
  bool nabywca = (odwrotneObciazenie ? DurazodMagazynu::odwrotneObciazenie() : DurazodMagazynu::podatnikiemJestNabywca()) ||
                 DurazodMagazynu::importUslug() || DurazodMagazynu::wewnatrzwspolnotoweNabycieTowarow() ||
                 DurazodMagazynu::wewnatrzwspolnotoweNabycieSrodkaTransportu() ||
                 DurazodMagazynu::wewnatrzwspolnotoweNabyciePaliwSilnikowych();
  if (!nabywca) return false;
  if (!ma("REJESTR")) return true;
  Wartosc r = pole("REJESTR");
  // A register field that is zero, or not a number, means the record is in no register, and its
  // VAT then stays in the settlement.
  return r.jestLiczba() && !r.liczba().zero();
}

using qv::ObszarWybrany;

// ---- payments

struct Zaplata {
  Liczba kwota;
  std::string waluta;
  // Zero stands for a payment without a rate of its own; wZlotych then turns to the document's
  // rate.
  Liczba kurs;
  Data data;
};

// The currency and rate of a book document: its first record's.
struct WalutaDokumentu {
  std::string waluta;
  Liczba kurs;
};

// The rows are copied out and the query is closed before anything is computed, so callers may run
// other queries while they go through the payments.
std::vector<Zaplata> zaplaty(const Wartosc& rok, const Wartosc& skr, const Wartosc& numer, const Data& dzien) {
  std::vector<Zaplata> wynik;
  qv::RokZapytan r(rok.jestLiczba() ? std::optional<int>(static_cast<int>(rok.liczba().naInt64())) : std::nullopt);
  if (!qv::XQL(kZaplatyDokumentu, rok, skr, numer, dzien)) return wynik;
  while (qv::XQLNEXT())
    wynik.push_back({liczba("KWOTA"), tekst("WALUTA"), ma("KURS") ? liczba("KURS") : Liczba(), data("DATA")});
  qv::XQLCLOSE();
  return wynik;
}

WalutaDokumentu walutaIKurs(const Wartosc& rok, const Wartosc& skr, const Wartosc& numer, const Data& dzien) {
  qv::RokZapytan r(rok.jestLiczba() ? std::optional<int>(static_cast<int>(rok.liczba().naInt64())) : std::nullopt);
  WalutaDokumentu w;
  if (XQLDOKUMENTKSIEGOWY(rok, skr, numer, dzien)) {
    // A missing field gives an empty value here, not an error as pole() would. A document that is
    // not found leaves the currency empty, so its payments can still be added up where their own
    // data suffice.
    w.waluta = qv::POLE("WALUTA").value_or(Wartosc()).jakoTekst();
    w.kurs = qv::POLE("KURS").value_or(Wartosc()).jakoLiczba();
    qv::XQLCLOSE();
  }
  return w;
}

// The message goes both to the trace and to the user, because the sum that follows is short by
// this payment.
void zglosPominieta(const Zaplata& z, const Wartosc& numer) {
  std::string t = "Zapłata " + qv::STRTRIM(z.kwota, std::nullopt, 2) + " " + obetnij(z.waluta) + " z dnia " +
                  z.data.tekst() + " za dokument " + obetnij(numer.jakoTekst()) +
                  " nie ma kursu i nie została uwzględniona w rozrachunku.";
  qv::DIAGNOSTYKA().trace(t);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(t);
}

// The payment in złoty: its own rate as a plain multiplier; without one, the document's rate
// (with the currency's unit count) when the payment is in the document's currency; else none.
std::optional<Liczba> wZlotych(const Zaplata& z, const WalutaDokumentu& d) {
  if (!Waluta::obca(z.waluta)) return z.kwota;
  // A payment of 10.01 at the rate 4.3256 is 43.299256 and counts as 43.30: the payments are
  // rounded one by one, before they are added.
  if (!z.kurs.zero()) return zl2(z.kwota * z.kurs);
  if (Waluta::taSama(obetnij(z.waluta), obetnij(d.waluta))) return Kursy::przelicz(z.kwota, d.kurs, obetnij(d.waluta));
  return std::nullopt;
}

// The payment in the document's currency: as paid when the currencies agree, else through
// złoty at the document's rate.
std::optional<Liczba> wWalucieDokumentu(const Zaplata& z, const WalutaDokumentu& d) {
  // A payment of 430.00 złoty for a document in euro at the rate 4.30 counts as 100.00 euro. A
  // payment already in euro is taken as it is and needs no rate.
  if (Waluta::taSama(obetnij(z.waluta), obetnij(d.waluta))) return z.kwota;
  auto zl = wZlotych(z, d);
  if (!zl) return std::nullopt;
  return Kursy::przeliczOdwrotnie(*zl, d.kurs, obetnij(d.waluta));
}

enum class Tryb { Zlote, WalutaDokumentu };

Liczba sumaZaplat(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok, Tryb tryb,
                  std::optional<Data> doDnia = std::nullopt) {
  ObszarWybrany o;
  Wartosc r(rok);
  // The document's currency and rate are fetched once, before the payments, because either
  // conversion may need them.
  WalutaDokumentu d = walutaIKurs(r, skr, numer, dzien);
  Liczba suma;
  for (const Zaplata& z : zaplaty(r, skr, numer, dzien)) {
    // The limit day itself counts: a payment dated on doDnia is included.
    if (doDnia && z.data > *doDnia) continue;
    auto k = tryb == Tryb::Zlote ? wZlotych(z, d) : wWalucieDokumentu(z, d);
    if (k)
      suma += *k;
    else
      zglosPominieta(z, numer);
  }
  return zl2(suma);
}

// ---- book documents

// Visits the settlement records (ROZL_TYP not 0) of a book document in the tables given.
template <class F>
bool przejdzDokument(std::initializer_list<std::string_view> tabele, const Wartosc& skr, const Wartosc& numer,
                     const Data& dzien, int rok, F&& f) {
  // Stays false when the tables hold no such document or only records with ROZL_TYP 0.
  // walutaDokumentu uses this to decide whether to look in the second table.
  bool byly = false;
  qv::RokZapytan r(rok);
  for (std::string_view t : tabele) {
    if (!qv::XQL(zapytanieKsiegi(t), Wartosc(rok), skr, numer, dzien)) continue;
    // The callback runs while the query stands on the record, which is why callbacks can use the
    // single-record methods without being handed any data.
    while (qv::XQLNEXT())
      if (!liczba("ROZL_TYP").zero()) {
        byly = true;
        f(t);
      }
    qv::XQLCLOSE();
  }
  return byly;
}

Liczba sumaDokumentu(std::initializer_list<std::string_view> tabele, const Wartosc& skr, const Wartosc& numer,
                     const Data& dzien, int rok, bool wWalucie, std::string* waluta) {
  ObszarWybrany o;
  Liczba suma;
  przejdzDokument(tabele, skr, numer, dzien, rok, [&](std::string_view) {
    suma += DurazodRozliczenia::wartoscRozrachunku(wWalucie);
    // The last visited record decides the currency. When nothing is visited the caller's string is
    // left as it was, and dataZaplaty tests for that.
    if (waluta) *waluta = tekst("WALUTA");
  });
  return zl2(suma);
}

// ---- corrections

struct KluczMagazynowy {
  Wartosc rok, symbol, miesiac, numer;
};

// The corrected invoice plus the corrections of it issued before the given one.
Liczba poprzednieFaktury(const KluczMagazynowy& k, Liczba (*wartosc)(), bool slad) {
  // The work has three steps: read from the given correction which document it corrects, take that
  // document's amount, then add the corrections of the same document issued earlier. The wartosc
  // function is called on each of those records and decides which amount is added.
  if (slad) qv::DIAGNOSTYKA().trace("wartoscRozrachunkuZPoprzednichFaktur");
  Liczba suma;
  Wartosc kRok, kSymbol, kMiesiac, kNumer;
  Data dataFaktury;
  {
    qv::RokZapytan r(k.rok.jestLiczba() ? std::optional<int>(static_cast<int>(k.rok.liczba().naInt64())) : std::nullopt);
    // When the given correction cannot be found, there is nothing to follow and the sum stays
    // zero.
    if (!qv::XQL(kDokumentMagazynowy, k.rok, k.symbol, k.miesiac, k.numer)) return suma;
    // These four fields hold the key of the corrected document. They are copied into outer
    // variables because they are needed after this query is closed.
    kRok = pole("KROK");
    kSymbol = pole("KSYMBOL");
    kMiesiac = pole("KMIESIAC");
    kNumer = pole("KNUMER");
    dataFaktury = data("DATA_FAKT");
    qv::XQLCLOSE();
  }
  int rokKorygowanego = static_cast<int>(kRok.jakoLiczba().naInt64());
  {
    qv::RokZapytan r(rokKorygowanego);
    // A corrected document that cannot be found adds nothing, but the search for earlier
    // corrections still goes on.
    if (qv::XQL(kDokumentMagazynowy, kRok, kSymbol, kMiesiac, kNumer)) {
      suma += wartosc();
      if (slad) qv::DIAGNOSTYKA().trace("Dokument korygowany", suma.tekst());
      qv::XQLCLOSE();
    }
  }
  // Issue order: the invoice date, then on the same day the key; never the storage order.
  auto klucz = [](const Wartosc& r, const Wartosc& m, const Wartosc& n, const Wartosc& s) {
    return std::make_tuple(r.jakoLiczba(), m.jakoLiczba(), n.jakoLiczba(), s.jakoTekst());
  };
  // The tuple compares year, month, number and then symbol. With the given correction numbered 7,
  // another of the same day and month numbered 4 counts as earlier and one numbered 9 does not.
  auto danego = klucz(k.rok, k.miesiac, k.numer, k.symbol);
  // A correction may be issued years after the invoice, so the available years from the corrected
  // document's onward are searched, each with its own query.
  for (int rok : DaneRoczne::dostepneLataOdRoku(rokKorygowanego)) {
    qv::RokZapytan r(rok);
    if (!qv::XQL("FROM OBROTYD WHERE ROK={1} AND KROK={2} AND KSYMBOL={3} AND KMIESIAC={4} AND KNUMER={5}", Wartosc(rok),
                 kRok, kSymbol, kMiesiac, kNumer))
      continue;
    while (qv::XQLNEXT()) {
      auto ten = klucz(pole("ROK"), pole("MIESIAC"), pole("NUMER"), pole("SYMBOL"));
      // The given correction also matches the query and must be left out of its own predecessors.
      if (ten == danego) continue;
      Data d = data("DATA_FAKT");
      if (d < dataFaktury || (d == dataFaktury && ten < danego)) suma += wartosc();
    }
    qv::XQLCLOSE();
  }
  if (slad) qv::DIAGNOSTYKA().trace(suma.tekst());
  return suma;
}

// ---- calendars

int liczbaUstawienia(const std::string& t) {
  // Text that is not a number counts as 0, so a badly filled setting adds no years.
  auto n = Liczba::parsuj(obetnij(t));
  return n ? static_cast<int>(n->naInt64()) : 0;
}
int wstecz() {
  const auto& u = Host().oUstawieniaFirmy;
  // Five years at least unless the setting is negative: a setting of "2" gives 7, and a calendar
  // for 2024 then starts in 2017.
  return 5 + (u ? liczbaUstawienia(u->TNLLPP) : 0);
}
bool tylkoWlasnyTyp() {
  const auto& u = Host().oUstawieniaFirmy;
  return u && !qv::Pusty(u->T_ROZL_TYP);
}
bool pomijajNiewymagalne() {
  const auto& u = Host().oUstawieniaFirmy;
  return u && u->TNKPUT;
}

using PamiecPrzedstawicieli = std::vector<std::pair<std::string, std::string>>;

// The sources are tried in a fixed order: the record's own PRZED_HAND, or, if it has no such
// field, the warehouse document with the same number; then the contractor's card. A firm without
// representatives gets an empty text before any field is read.
std::string przedstawiciel(PamiecPrzedstawicieli& pamiec) {
  const auto& f = Host().oFirma;
  if (!f || !f->iloscPrzedstawicieli) return "";
  if (ma("PRZED_HAND")) {
    std::string p = tekst("PRZED_HAND");
    if (!qv::Pusty(p)) return p;
  } else if (ma("NUMER_DOK")) {
    std::string p;
    if (qv::XQL("FROM OBROTYD WHERE FAKTURA={1}", pole("NUMER_DOK"))) {
      p = qv::POLE("PRZED_HAND").value_or(Wartosc()).jakoTekst();
      qv::XQLCLOSE();
    }
    if (!qv::Pusty(p)) return p;
  }
  std::string skr = tekst("NAZWA_SKR");
  // Calendars ask for the same contractors again and again, so the card is read once per
  // contractor and calendar. Blank answers are remembered too, which spares a repeated query.
  for (const auto& [s, p] : pamiec)
    if (s == skr) return p;
  std::string p = DurazodRozliczenia::PrzedstawicielHandlowy(Wartosc(skr));
  pamiec.emplace_back(skr, p);
  return p;
}

// The contractor's data stored with the record, and the record's amounts.
void kontrahentIKwoty(WierszTerminarza& w) {
  w.nazwaSkr = pole("NAZWA_SKR");
  w.nazwaPel = pole("NAZWA_PEL");
  w.adres = pole("ADRES");
  w.kod = pole("KOD");
  w.miasto = pole("MIASTO");
  w.nipKod = pole("NIP_KOD");
  w.nip = pole("NIP");
  w.wartosc = DurazodRozliczenia::wartoscRozrachunku();
  w.vat = DurazodRozliczenia::vatRozrachunku();
  w.wartoscWWalucie = DurazodRozliczenia::wartoscRozrachunkuWWalucie();
  w.zaplaconoWWalucie = DurazodRozliczenia::zaplaconoWWalucie();
  w.doZaplatyWWalucie = DurazodRozliczenia::doZaplatyWWalucie();
}

WierszTerminarza wierszKsiegi(std::string_view tabela, int rok, const Data& dzien, bool uwagiZRekordu,
                              PamiecPrzedstawicieli& pamiec) {
  WierszTerminarza w;
  w.rok = rok;
  w.numer = pole("NUMER_DOK");
  kontrahentIKwoty(w);
  w.data = data("DATA");
  w.formaPlatnosci = pole("FORMA_P");
  w.termin = data("TERMIN_P");
  // With an empty day this is the paid amount stored in the record; with a day given it is added
  // up from the payments made up to then.
  w.zaplacono = DurazodRozliczenia::zaplacono(false, dzien, rok);
  w.uwagi = uwagiZRekordu ? DurazodKsiegowe::UWAGI() : "";
  w.notatki = pole("NOTATKI");
  w.typTransakcji = pole("TYP_FAKT");
  w.typRozliczenia = static_cast<int>(liczba("ROZL_TYP").naInt64());
  w.waluta = pole("WALUTA");
  // One of the two counters starts at 1. dodajDoTerminarza adds them up, so a merged row tells how
  // many records of each table it stands for.
  w.rekordowWpisy = tabela == "WPISY" ? 1 : 0;
  w.rekordowDziennik = tabela == "DZIENNIK" ? 1 : 0;
  w.przedstawiciel = przedstawiciel(pamiec);
  return w;
}

WierszTerminarza wierszMagazynu(int typRozliczenia, PamiecPrzedstawicieli& pamiec) {
  WierszTerminarza w;
  w.data = data("DATA_FAKT");
  // A record without an invoice date gets year 0, so the year is not asked of an empty date. The
  // year is part of the merging key.
  w.rok = w.data.pusta() ? 0 : w.data.rok();
  w.numer = pole("FAKTURA");
  kontrahentIKwoty(w);
  w.formaPlatnosci = pole("ZAPLATA");
  w.termin = data("TERMIN");
  w.zaplacono = DurazodRozliczenia::zaplacono();
  w.notatki = pole("OPIS");
  w.typTransakcji = pole("TYP_FAKT");
  // The type comes from the caller, which knows which calendar it is building; the warehouse
  // record is not asked for one.
  w.typRozliczenia = typRozliczenia;
  w.waluta = pole("WALUTA");
  w.rekordowObrotyd = 1;
  w.przedstawiciel = przedstawiciel(pamiec);
  return w;
}

bool kontrahentPusty(const Wartosc& k) { return !k.jestTekst() || qv::Pusty(k.tekst()); }

// Builds either calendar in two rounds: first the book records of DZIENNIK and WPISY, then, if the
// settings allow, the warehouse documents. Rows go through dodajDoTerminarza, and settled rows are
// removed only after a whole round, because records that belong together may be read far apart.
Terminarz zbudujTerminarz(const Wartosc& kontrahent, const Data& dzien, bool naleznosci, std::string_view rodzaj) {
  ObszarWybrany o;
  Terminarz t;
  PamiecPrzedstawicieli pamiec;
  bool uwagiZRekordu = !qv::XDLISSQLTABLE("DZIENNIK");
  Data odniesienie = dzien.pusta() ? Data::dzisiaj() : dzien;
  int doRoku = odniesienie.rok();
  int odRoku = doRoku - wstecz();
  // A receivables calendar made in December also takes in the next year. With the default five
  // years, 15 December 2024 covers 2019 to 2025. The lower bound is already fixed above, so the
  // range grows only at its end.
  if (naleznosci && odniesienie.miesiac() == 12) ++doRoku;
  bool wszyscy = kontrahentPusty(kontrahent);

  for (std::string_view tabela : {std::string_view("DZIENNIK"), std::string_view("WPISY")}) {
    EnumeratorRekordow e(std::string(tabela), wszyscy ? std::nullopt : std::optional<int>(2));
    std::string nazwa = "[" + std::string(tabela) + "]";
    if (wszyscy) {
      // The query is a coarse filter that leaves out records whose two stored amounts agree and
      // are not zero. The exact decision is made record by record below, where currency, VAT and
      // the day are taken into account.
      e.sql("SELECT * FROM " + nazwa +
                " WHERE ROZL_TYP!=0 AND (WARTOSC_R != WARTOSC_Z OR WARTOSC_Z = 0) AND ROK>={1} AND ROK<={2} ORDER BY [ID]",
            {Wartosc(odRoku), Wartosc(doRoku)});
    } else {
      e.sql("SELECT * FROM " + nazwa +
                " WHERE NAZWA_SKR={1} AND ROZL_TYP!=0 AND (WARTOSC_R != WARTOSC_Z OR WARTOSC_Z = 0) AND ROK>={2} AND "
                "ROK<={3} ORDER BY [ID]",
            {kontrahent, Wartosc(odRoku), Wartosc(doRoku)});
      e.seek(kontrahent);
    }
    e.odRoku(odRoku);
    e.doRoku(doRoku);
    e.Otworz();
    while (e.Nastepny()) {
      // The contractor is tested once more on the record itself, so the result does not depend on
      // how the enumerator got there.
      if (!wszyscy && !(pole("NAZWA_SKR") == kontrahent)) continue;
      // A calendar for a past day must not show documents issued after it; an empty day sets no
      // limit.
      if (!dzien.pusta() && data("DATA") > dzien) continue;
      bool bierze = naleznosci ? DurazodRozliczenia::uwzglednijWTerminarzuNaleznosci(dzien, e.Rok(), rodzaj)
                               : DurazodRozliczenia::uwzglednijWTerminarzuZobowiazan(dzien, e.Rok());
      if (bierze) DurazodRozliczenia::dodajDoTerminarza(t, wierszKsiegi(tabela, e.Rok(), dzien, uwagiZRekordu, pamiec));
    }
    e.Zamknij();
  }
  DurazodRozliczenia::usunZerowe(t);

  // Warehouse documents are added only to a calendar without a day, as their paid amount is read
  // from the record and not from dated payments.
  if (Host().RozrachunkiTerminarzUwzgledniajNiezaksiegowaneDokumentyMagazynowe != "nie" && dzien.pusta()) {
    constexpr std::string_view kZobowiazania = "PZ |KPZ |RR |KRR";
    constexpr std::string_view kNaleznosci = "WZ |WZ+|KWZ |FA |FA+|KFA|PA |KPA|RA |KRA";
    std::string_view symbole = naleznosci ? kNaleznosci : kZobowiazania;
    auto bierz = [&] {
      if (!wszyscy && !(pole("NAZWA_SKR") == kontrahent)) return;
      std::string symbol = tekst("SYMBOL");
      // The symbols in the lists have three characters, trailing blank included. The length test
      // keeps a shorter text such as "PZ" from being found inside a longer entry.
      if (symbol.size() != 3 || symbole.find(symbol) == std::string_view::npos) return;
      // Both ways of reading end in this filter, and the enumerator way has no query text to do it
      // beforehand.
      if (!liczba("STAN").zero() || qv::Pusty(tekst("FAKTURA"))) return;
      if (!DurazodRozliczenia::nieRozliczony()) return;
      // This mirrors the test in uwzglednijWTerminarzuNaleznosci, but on TERMIN, the warehouse
      // name of the due date.
      if (naleznosci && rodzaj == "Faktura" && pomijajNiewymagalne() && data("TERMIN") > Data::dzisiaj()) return;
      DurazodRozliczenia::dodajDoTerminarza(t, wierszMagazynu(naleznosci ? 1 : 2, pamiec));
    };
    if (qv::XDLISSQLTABLE("OBROTYD")) {
      std::string zapytanie =
          naleznosci ? "#SELECT * FROM OBROTYD WHERE SYMBOL IN ('WZ ','WZ+','KWZ','FA ','FA+','KFA','PA ','KPA','RA ','KRA') "
                       "AND FAKTURA!='' AND STAN=0 AND WARTOSC_Z!=WARTOSC_F AND ROK>={1} AND ROK<={2} ORDER BY [ID]"
                     : "#SELECT * FROM OBROTYD WHERE SYMBOL IN ('PZ ','KPZ', 'RR ', 'KRR') AND FAKTURA!='' AND STAN=0 AND "
                       "ROK>={1} AND ROK<={2} ORDER BY [ID]";
      qv::WartosciZapytania w{Wartosc(odRoku), Wartosc(doRoku)};
      if (!wszyscy) {
        // The higher placeholder moves first: {2} to {3}, then {1} to {2}. In the other order both
        // years would end up as {3}. The freed {1} then takes the contractor, who is put at the
        // front of the values to match.
        zapytanie = qv::Zamien(qv::Zamien(zapytanie, "{2}", "{3}"), "{1}", "{2}");
        zapytanie = qv::Zamien(zapytanie, "WHERE ", "WHERE NAZWA_SKR={1} AND ");
        w.insert(w.begin(), kontrahent);
      }
      if (qv::XQLTABLICA(zapytanie, w)) {
        while (qv::XQLNEXT()) bierz();
        DurazodRozliczenia::usunZerowe(t);
        qv::XQLCLOSE();
      }
    } else {
      EnumeratorRekordow e("OBROTYD", wszyscy ? std::nullopt : std::optional<int>(10));
      if (!wszyscy) e.seek(kontrahent);
      e.odRoku(odRoku);
      e.doRoku(doRoku);
      e.Otworz();
      while (e.Nastepny()) bierz();
      DurazodRozliczenia::usunZerowe(t);
      e.Zamknij();
    }
  }
  return t;
}

// The date before 2 January 2018 on which an overpaid record of the other type stops
// counting in a calendar.
const Data& poczatek2018() {
  static const Data d = Data::utworz(2018, 1, 1);
  return d;
}

}  // namespace

// ---------------------------------------------------------------- the current record

Liczba DurazodRozliczenia::wartoscRozrachunku(bool wWalucie) {
  Data odniesienie = Data::dzisiaj();
  Liczba kwota;
  // The fields present tell the kind of record: WARTOSC_F marks a warehouse document, KWOTA or
  // BRUTTO one of the others. The branch also sets the day for which the VAT rule is tested, with
  // today as the fallback for a record that has no date field.
  if (ma("WARTOSC_F")) {
    if (ma("WARTOSC_R") && !liczba("WARTOSC_R").zero()) return liczba("WARTOSC_R");
    odniesienie = data("DATA_DOK");
    Wartosc rok = pole("ROK"), symbol = pole("SYMBOL"), miesiac = pole("MIESIAC"), numer = pole("NUMER");
    Liczba fundusz = DurazodMagazynu::funduszPromocji(rok, symbol, miesiac, numer);
    Liczba wezel = DurazodMagazynu::wartoscZWezlaRozliczen(rok, symbol, miesiac, numer);
    Liczba brutto = liczba("WARTOSC_F"), netto = liczba("WARTOSC_D");
    // In złoty the parts are converted one by one; the promotion fund and the settlement
    // section count there too, so that a document in złoty has one amount in both modes.
    if (!wWalucie && ma("WALUTA"))
      kwota = naZlote(netto) + naZlote(brutto - netto) - naZlote(fundusz) + naZlote(wezel);
    else
      kwota = brutto - fundusz + wezel;
    kwota += DurazodMagazynu::kaucja(rok, symbol, miesiac, numer);
  } else {
    // A settlement amount stored in the record takes precedence over the computed one and returns
    // at once, so the VAT step at the end does not touch it.
    if (ma("WARTOSC_R") && !liczba("WARTOSC_R").zero()) {
      Liczba r = liczba("WARTOSC_R");
      if (!wWalucie && ma("WALUTA")) r = naZlote(r);
      return zl2(r);
    }
    if (ma("KWOTA")) {
      kwota = liczba("KWOTA");
      odniesienie = data("DATA");
    } else {
      kwota = liczba("BRUTTO");
      if (ma("DATA")) odniesienie = data("DATA");
    }
  }
  // Here the amount is replaced, not reduced: whatever was computed above is dropped in favour of
  // the net amount. A record with KWOTA 123.00 and VAT 23.00 settles at 100.00. The order of the
  // tests matters, as a record may have several of these fields.
  if (bezVat(odniesienie, false)) {
    if (ma("WARTOSC_D")) {
      kwota = liczba("WARTOSC_D");
      if (!wWalucie && ma("WALUTA")) kwota = naZlote(kwota);
    } else if (ma("NETTO22")) {
      kwota = wymagana(StawkiVAT::FieldTotalNetto());
    } else if (ma("KWOTA")) {
      kwota = liczba("KWOTA") - wymagana(StawkiVAT::FieldTotalVat());
    } else if (ma("BRUTTO") && ma("VAT")) {
      kwota = liczba("BRUTTO") - liczba("VAT");
    }
  }
  return zl2(kwota);
}

Liczba DurazodRozliczenia::vatRozrachunku(bool wWalucie) {
  Data odniesienie = Data::dzisiaj();
  Liczba podatek;
  if (ma("WARTOSC_F")) {
    podatek = liczba("WARTOSC_F") - liczba("WARTOSC_D");
    odniesienie = data("DATA_DOK");
    // Warehouse amounts are in the document's currency, so it is the złoty mode that converts. In
    // the other branch the VAT total is treated as złoty, and the currency mode converts the
    // opposite way.
    if (!wWalucie && ma("WALUTA") && !Waluta::krajowa(tekst("WALUTA"))) podatek = naZlote(podatek);
  } else {
    podatek = wymagana(StawkiVAT::FieldTotalVat());
    odniesienie = data("DATA");
    if (wWalucie && !Waluta::krajowa(tekst("WALUTA"))) podatek = naWalute(podatek);
  }
  // The VAT rule is tested last because its day comes from the branch taken above. The test passes
  // true, which asks for reverse charge instead of the buyer-is-taxpayer check used for the
  // amount.
  if (bezVat(odniesienie, true)) return Liczba::z("0.00");
  return zl2(podatek);
}

Liczba DurazodRozliczenia::zaplacono(bool wWalucie, const Data& doDnia, std::optional<int> rok) {
  if (doDnia.pusta()) {
    Liczba zaplacone = liczba("WARTOSC_Z");
    // A warehouse document paid to its full WARTOSC_F counts as settled even where its settlement
    // value differs. With WARTOSC_F 123.00 and a settlement value of 100.00 without VAT, a stored
    // payment of 123.00 is returned as 100.00 and nothing stays due.
    if (ma("WARTOSC_F") && rowne(zaplacone, liczba("WARTOSC_F"))) return zl2(wartoscRozrachunku(wWalucie));
    if (!wWalucie && ma("WALUTA") && ma("KURS")) zaplacone = naZlote(zaplacone);
    return zl2(zaplacone);
  }
  // With a day given, the stored amount is of no use, since it carries no dates. The payments of
  // the document are added up instead, in złoty, and for the whole document, not for this record
  // alone.
  Wartosc skr = pole("NAZWA_SKR"), numer = pole("NUMER_DOK");
  Data dzien = data("DATA");
  return sumaZaplat(skr, numer, dzien, rok.value_or(qv::DaneHosta().rokKsiegowy), Tryb::Zlote, doDnia);
}

Liczba DurazodRozliczenia::doZaplaty() { return wartoscRozrachunku() - zaplacono(); }
Liczba DurazodRozliczenia::doZaplatyWWalucie() { return wartoscRozrachunkuWWalucie() - zaplaconoWWalucie(); }

bool DurazodRozliczenia::niedoplata(const Data& doDnia, std::optional<int> rok) {
  // Absolute values make the test work for corrections below zero: a value of -100.00 with -40.00
  // paid is still underpaid, as 40 is less than 100.
  return zl2(zaplacono(false, doDnia, rok).abs()) < zl2(wartoscRozrachunku().abs());
}
bool DurazodRozliczenia::nadplata(const Data& doDnia, std::optional<int> rok) {
  return zl2(zaplacono(false, doDnia, rok).abs()) > zl2(wartoscRozrachunku().abs());
}
bool DurazodRozliczenia::rozliczony(const Data& doDnia, std::optional<int> rok) {
  // Unlike the two tests above, this one keeps the signs. A value of -100.00 with 100.00 paid is
  // neither underpaid nor overpaid, yet it is not settled.
  return rowne(wartoscRozrachunku(), zaplacono(false, doDnia, rok));
}
bool DurazodRozliczenia::nieRozliczony(const Data& doDnia, std::optional<int> rok) { return !rozliczony(doDnia, rok); }

Liczba DurazodRozliczenia::nadplataDlaDokumentu(const Liczba& kwota) {
  if (!qv::FORCERECLOCK()) qv::RAISEERROR("Nie można zablokować rekordu dokumentu, by dopisać nadpłatę");
  bool zapisano = qv::ZAPISZPOLE("WARTOSC_Z", Wartosc(liczba("WARTOSC_Z") + kwota));
  // The lock is released before the result is looked at, so that a failed write does not leave the
  // record locked when the error is raised.
  qv::RECUNLOCK();
  if (!zapisano) qv::RAISEERROR("Nie zapisano nadpłaty w rekordzie dokumentu");
  // The whole surplus went into this one record, and the zero tells the caller's loop that nothing
  // is left to place.
  return Liczba::z("0.00");
}

// ---------------------------------------------------------------- whole documents

Liczba DurazodRozliczenia::doZaplatyDokument(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  ObszarWybrany o;
  Liczba suma;
  przejdzDokument({"WPISY", "DZIENNIK"}, skr, numer, dzien, rok, [&](std::string_view) { suma += doZaplaty(); });
  return zl2(suma);
}

Liczba DurazodRozliczenia::wartoscRozrachunkuDokumentu(const Wartosc& skr, const Wartosc& numer, const Data& dzien,
                                                      int rok, std::string* waluta) {
  return sumaDokumentu({"WPISY", "DZIENNIK"}, skr, numer, dzien, rok, false, waluta);
}
Liczba DurazodRozliczenia::wartoscRozrachunkuDokumentuWWalucie(const Wartosc& skr, const Wartosc& numer,
                                                              const Data& dzien, int rok) {
  return sumaDokumentu({"WPISY", "DZIENNIK"}, skr, numer, dzien, rok, true, nullptr);
}
Liczba DurazodRozliczenia::wartoscRozrachunkuDokumentuTylkoZaksiegowana(const Wartosc& skr, const Wartosc& numer,
                                                                       const Data& dzien, int rok, std::string* waluta) {
  return sumaDokumentu({"DZIENNIK"}, skr, numer, dzien, rok, false, waluta);
}
Liczba DurazodRozliczenia::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const Wartosc& skr,
                                                                               const Wartosc& numer, const Data& dzien,
                                                                               int rok) {
  return sumaDokumentu({"DZIENNIK"}, skr, numer, dzien, rok, true, nullptr);
}

std::pair<Liczba, Liczba> DurazodRozliczenia::wartoscNettoBruttoDokumentuWWalucie(const Wartosc& skr,
                                                                                 const Wartosc& numer,
                                                                                 const Data& dzien, int rok) {
  ObszarWybrany o;
  Liczba netto, brutto;
  przejdzDokument({"WPISY", "DZIENNIK"}, skr, numer, dzien, rok, [&](std::string_view) {
    Liczba b = wartoscRozrachunkuWWalucie();
    brutto += b;
    // Both parts come from the settlement methods, so when the buyer accounts for the VAT, the VAT
    // is zero and net equals gross.
    netto += b - vatRozrachunku(true);
  });
  return {netto, brutto};
}

std::string DurazodRozliczenia::walutaDokumentu(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  ObszarWybrany o;
  std::string waluta;
  auto wez = [&](std::string_view) { waluta = tekst("WALUTA"); };
  // A booked document answers from DZIENNIK, and WPISY is asked only when no settlement record was
  // found there. Within a table the last record's currency is returned, and an unknown document
  // gives an empty text.
  if (!przejdzDokument({"DZIENNIK"}, skr, numer, dzien, rok, wez)) przejdzDokument({"WPISY"}, skr, numer, dzien, rok, wez);
  return waluta;
}

Liczba DurazodRozliczenia::zaplaconoZaDokument(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  return sumaZaplat(skr, numer, dzien, rok, Tryb::Zlote);
}
Liczba DurazodRozliczenia::zaplaconoZaDokumentWWalucie(const Wartosc& skr, const Wartosc& numer, const Data& dzien,
                                                      int rok) {
  return sumaZaplat(skr, numer, dzien, rok, Tryb::WalutaDokumentu);
}

Liczba DurazodRozliczenia::wartoscRozrachunkuDokumentuMagazynowego(const Wartosc& rok, const Wartosc& symbol,
                                                                  const Wartosc& miesiac, const Wartosc& numer) {
  ObszarWybrany o;
  // A document that is not found gives zero, which a caller cannot tell from a document worth
  // nothing.
  Liczba wynik = Liczba::z("0.00");
  qv::RokZapytan r(rok.jestLiczba() ? std::optional<int>(static_cast<int>(rok.liczba().naInt64())) : std::nullopt);
  if (qv::XQL(kDokumentMagazynowy, rok, symbol, miesiac, numer)) {
    wynik = wartoscRozrachunkuWWalucie();
    qv::XQLCLOSE();
  }
  return wynik;
}

Liczba DurazodRozliczenia::wartoscRozrachunkuZPoprzednichFaktur(const Wartosc& rok, const Wartosc& symbol,
                                                               const Wartosc& miesiac, const Wartosc& numer) {
  // The value and the paid amount go through the same walk with a different function, so both
  // results cover the same set of documents.
  return poprzednieFaktury({rok, symbol, miesiac, numer}, &DurazodRozliczenia::wartoscRozrachunkuWWalucie, true);
}
Liczba DurazodRozliczenia::zaplaconoZPoprzednichFaktur(const Wartosc& rok, const Wartosc& symbol,
                                                      const Wartosc& miesiac, const Wartosc& numer) {
  return poprzednieFaktury({rok, symbol, miesiac, numer}, &DurazodRozliczenia::zaplaconoWWalucie, false);
}

// ---------------------------------------------------------------- calendars

std::vector<int> DurazodRozliczenia::wybierzLataDoPrzygotowania(std::optional<int> rok) {
  // With the ledger year 2024 and no extra years set, the years before 2019 are dropped; later
  // years stay in the list.
  int od = rok.value_or(qv::DaneHosta().rokKsiegowy) - wstecz();
  std::vector<int> lata = DaneRoczne::dostepneLata();
  std::erase_if(lata, [od](int r) { return r < od; });
  return lata;
}

Terminarz DurazodRozliczenia::przygotujTerminarzZobowiazanWPamieci(const Wartosc& kontrahent, const Data& dzien) {
  return zbudujTerminarz(kontrahent, dzien, false, "");
}
Terminarz DurazodRozliczenia::przygotujTerminarzNaleznosciWPamieci(const Wartosc& kontrahent, const Data& dzien,
                                                                  std::string_view rodzaj) {
  return zbudujTerminarz(kontrahent, dzien, true, rodzaj);
}

std::string DurazodRozliczenia::PrzedstawicielHandlowy(const Wartosc& kontrahent) {
  // Three blanks are the answer for a contractor who is not found; a card without the field gives
  // an empty text instead.
  std::string p = "   ";
  if (qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", kontrahent)) {
    p = qv::POLE("PRZED_HAND").value_or(Wartosc()).jakoTekst();
    qv::XQLCLOSE();
  }
  return p;
}

bool DurazodRozliczenia::uwzglednijWTerminarzuZobowiazan(const Data& dzien, std::optional<int> rok) {
  // Normally an underpaid type 2 record is payable, and so is an overpaid type 1 record, whose
  // surplus is owed back: a receivable of 100.00 with 120.00 paid belongs here. With the own-type
  // setting on, just unsettled type 2 records are taken, overpaid ones included.
  int typ = static_cast<int>(liczba("ROZL_TYP").naInt64());
  if (!tylkoWlasnyTyp())
    return (typ == 2 && niedoplata(dzien, rok)) || (typ == 1 && data("DATA") > poczatek2018() && nadplata(dzien, rok));
  return typ == 2 && nieRozliczony(dzien, rok);
}

bool DurazodRozliczenia::uwzglednijWTerminarzuNaleznosci(const Data& dzien, std::optional<int> rok,
                                                         std::string_view rodzaj) {
  int typ = static_cast<int>(liczba("ROZL_TYP").naInt64());
  Data test = dzien.pusta() ? Data::dzisiaj() : dzien;
  // Invoices not yet due can be hidden by a setting, measured against the calendar's day or today.
  // One that falls due on that very day is still shown.
  if (rodzaj == "Faktura" && typ == 1 && pomijajNiewymagalne() && data("TERMIN_P") > test) return false;
  // The mirror image of the payables rule, with the two types exchanged, so an overpaid record
  // goes to the opposite calendar from an underpaid one of its type.
  if (!tylkoWlasnyTyp())
    return (typ == 1 && niedoplata(dzien, rok)) || (typ == 2 && data("DATA") > poczatek2018() && nadplata(dzien, rok));
  return typ == 1 && nieRozliczony(dzien, rok);
}

void DurazodRozliczenia::dodajDoTerminarza(Terminarz& t, const WierszTerminarza& w) {
  // Records that agree in all these fields become one row with summed amounts. A different due
  // date or form of payment keeps them apart. Fields outside the key, such as the notes and the
  // representative, stay those of the first record.
  auto klucz = [](const WierszTerminarza& x) {
    return std::tie(x.rok, x.numer, x.nazwaSkr, x.nazwaPel, x.adres, x.kod, x.miasto, x.nipKod, x.nip, x.data,
                    x.formaPlatnosci, x.termin);
  };
  for (WierszTerminarza& r : t)
    if (klucz(r) == klucz(w)) {
      r.wartosc += w.wartosc;
      r.vat += w.vat;
      r.zaplacono += w.zaplacono;
      r.wartoscWWalucie += w.wartoscWWalucie;
      r.zaplaconoWWalucie += w.zaplaconoWWalucie;
      r.doZaplatyWWalucie += w.doZaplatyWWalucie;
      r.rekordowWpisy += w.rekordowWpisy;
      r.rekordowDziennik += w.rekordowDziennik;
      r.rekordowObrotyd += w.rekordowObrotyd;
      return;
    }
  t.push_back(w);
}

void DurazodRozliczenia::usunZerowe(Terminarz& t) {
  std::erase_if(t, [](const WierszTerminarza& w) {
    // The test is on the merged row. A record of 100.00 with 150.00 paid and another of 200.00
    // with 150.00 paid give 300.00 against 300.00, and the row goes, though neither record is
    // settled by itself.
    if (!rowne(w.wartosc, w.zaplacono)) return false;
    if (qv::DIAGNOSTYKA().wlaczona())
      qv::DIAGNOSTYKA().trace("Usuwam zerowy dokument " + obetnij(w.numer.jakoTekst()) + " " +
                              obetnij(w.nazwaPel.jakoTekst()));
    return true;
  });
}

// ---------------------------------------------------------------- payments

Data DurazodRozliczenia::ustalDateZaplatyWedlugDokumentu(std::optional<Data> dzien, std::optional<Data> dostawa,
                                                         std::optional<int> rejestr) {
  // An argument that is given replaces the field of the current record, which is then not read and
  // may be missing.
  Data d = dzien ? *dzien : data("DATA");
  Data dd = dostawa ? *dostawa : data("DATA_DOST");
  int rej = rejestr ? *rejestr : static_cast<int>(liczba("REJESTR").naInt64());
  // The host's method is needed only for register 1 with a delivery date that differs from the
  // document's. In the other cases the document's date is returned, even when no method is set.
  if (rej != 1 || dd == d) return d;
  const auto& metoda = Host().EwidencjaVatMetoda;
  if (!metoda) qv::RAISEERROR("Brak klasy EwidencjaVat programu: nie można ustalić daty zapłaty dokumentu");
  return metoda(d) == 1 ? dd : d;
}

bool DurazodRozliczenia::wprowadzZaplateDoDokumentu(std::optional<int> rok) {
  ObszarWybrany o;
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  // Everything needed from the document is read before the payment table is opened, because from
  // then on the field functions work on the new payment record.
  Liczba kwota = liczba("WARTOSC_Z");
  Data dzien = data("DATA");
  // Nothing paid means nothing to record, which counts as success.
  if (kwota.zero()) return true;
  Data dataZaplaty = ustalDateZaplatyWedlugDokumentu();
  // A payment is never recorded without a date: an empty delivery date gives the document's.
  if (dataZaplaty.pusta()) dataZaplaty = dzien;
  Wartosc forma = pole("FORMA_P"), skr = pole("NAZWA_SKR"), numer = pole("NUMER_DOK"), waluta = pole("WALUTA");
  if (dataZaplaty.pusta()) {
    qv::NIEPOWODZENIE("Dokument " + obetnij(numer.jakoTekst()) + " nie ma daty: zapłata nie została zapisana.");
    return false;
  }
  bool sql = qv::XDLISSQLTABLE("ZAPLATK");
  // The SQL table holds the payments of all years and tells them apart by ROK, which is why that
  // field is written below only in this case. Otherwise a year has its own table in its own
  // folder.
  std::string tabela = sql ? "ZAPLATK" : (qv::DaneHosta().katalogRoku(r) / "ZAPLATK").string();
  if (qv::OTWORZZBIOR(tabela) <= 0) {
    qv::NIEPOWODZENIE("Nie można otworzyć tabeli zapłat roku " + std::to_string(r) +
                      ": zapłata dokumentu " + obetnij(numer.jakoTekst()) + " nie została zapisana.");
    return false;
  }
  bool ok = qv::RECAPPEND();
  if (ok) {
    if (sql) ok = qv::ZAPISZPOLE("ROK", Wartosc(r));
    // The writes are chained, so the first failure skips the remaining ones and leads to the
    // removal of the record.
    ok = ok && qv::ZAPISZPOLE("NAZWA_SKR", skr) && qv::ZAPISZPOLE("NUMER_DOK", numer) &&
         qv::ZAPISZPOLE("DATA_DOK", Wartosc(dzien)) && qv::ZAPISZPOLE("DATA", Wartosc(dataZaplaty)) &&
         qv::ZAPISZPOLE("KWOTA", Wartosc(kwota)) && qv::ZAPISZPOLE("WALUTA", waluta) && qv::ZAPISZPOLE("FORMA_P", forma);
    // A half-written payment would count in every sum: it goes again.
    if (!ok) qv::USUNREKORD();
    qv::RECUNLOCK();
  }
  // The table is closed on failure as well, before any message is shown.
  qv::ZAMKNIJZBIOR(true);
  if (!ok)
    qv::NIEPOWODZENIE("Nie udało się zapisać zapłaty dokumentu " + obetnij(numer.jakoTekst()) + ".");
  return ok;
}

void DurazodRozliczenia::usunZaplateDoDokumentu(std::optional<int> rok) {
  ObszarWybrany o;
  int r = rok.value_or(qv::DaneHosta().rokKsiegowy);
  // The amount to take back is the record's stored paid amount, so this must run before that
  // amount is changed.
  Liczba doUsuniecia = liczba("WARTOSC_Z");
  Data dzien = data("DATA");
  Wartosc skr = pole("NAZWA_SKR"), numer = pole("NUMER_DOK");
  qv::RokZapytan dr(r);
  // The first attempt looks for the payment that most likely came with the document: the same
  // amount, dated on the document's own day. One such payment at most is deleted.
  if (qv::XQL(kZaplatyDokumentu, Wartosc(r), skr, numer, dzien)) {
    while (qv::XQLNEXT())
      if (rowne(liczba("KWOTA"), doUsuniecia) && data("DATA") == dzien) {
        Liczba k = liczba("KWOTA");
        if (qv::XQLDELETERECORD("ZAPLATK")) doUsuniecia -= k;
        break;
      }
    qv::XQLCLOSE();
  }
  // What is left is taken from the other payments. To remove 100.00 from payments of 60.00 and
  // 70.00, the first is deleted, leaving 40.00, and the second is cut to 30.00. Another pass
  // follows only while a remainder is left after a payment small enough to delete; the limit of 25
  // ends the loop if deletions keep failing.
  for (int przebieg = 0; przebieg < 25 && !doUsuniecia.zero(); ++przebieg) {
    bool jeszcze = false;
    if (!qv::XQL(kZaplatyDokumentu, Wartosc(r), skr, numer, dzien)) continue;
    while (qv::XQLNEXT() && !doUsuniecia.zero()) {
      Liczba k = liczba("KWOTA");
      if (k.zero()) continue;
      if (k <= doUsuniecia) {
        if (qv::XQLDELETERECORD("ZAPLATK")) doUsuniecia -= k;
        if (!doUsuniecia.zero()) jeszcze = true;
      } else {
        if (qv::FORCERECLOCK()) {
          // The remainder is set to zero only after a successful write; otherwise it stays and is
          // dealt with after the loop.
          if (qv::ZAPISZPOLE("KWOTA", Wartosc(k - doUsuniecia))) doUsuniecia = Liczba();
          qv::RECUNLOCK();
        }
      }
    }
    qv::XQLCLOSE();
    if (!jeszcze) break;
  }
  if (!doUsuniecia.zero()) {
    qv::DIAGNOSTYKA().trace("Nie można usunąć zapłat za dokument pozostało " + qv::STRTRIM(doUsuniecia));
    // The part that could not be removed still exists as payments, so the records' paid amounts
    // are computed again from what is really there.
    aktualizujZaplacono(skr, numer, dzien, r);
  }
}

void DurazodRozliczenia::aktualizujZaplacono(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  // Every payment in the document's currency, so that the records' paid amounts (kept in it)
  // are filled with like amounts.
  Liczba kwota = sumaZaplat(skr, numer, dzien, rok, Tryb::WalutaDokumentu);
  // The remainder travels from record to record, booked ones first. With 100.00 paid and records
  // of 150.00 and -50.00, the first takes 100.00, the second takes -50.00 and hands on 50.00, and
  // the surplus step adds that to the first: 150.00 and -50.00 make 100.00 again.
  przejdzDokument({"DZIENNIK"}, skr, numer, dzien, rok, [&](std::string_view) { kwota = aktualizujZaplaconoDlaDokumentu(kwota); });
  przejdzDokument({"WPISY"}, skr, numer, dzien, rok, [&](std::string_view) { kwota = aktualizujZaplaconoDlaDokumentu(kwota); });
  // A surplus goes to the first booked record; the WPISY records are tried only if it could not be
  // placed there. With no settlement record at all it stays unplaced.
  if (!kwota.zero())
    przejdzDokument({"DZIENNIK"}, skr, numer, dzien, rok, [&](std::string_view) {
      if (!kwota.zero()) kwota = nadplataDlaDokumentu(kwota);
    });
  if (!kwota.zero())
    przejdzDokument({"WPISY"}, skr, numer, dzien, rok, [&](std::string_view) {
      if (!kwota.zero()) kwota = nadplataDlaDokumentu(kwota);
    });
}

Liczba DurazodRozliczenia::aktualizujZaplaconoDlaDokumentu(const Liczba& kwota) {
  // The record's paid amount is kept in its own currency: the cap is its value there too.
  Liczba udzial = std::min(kwota, wartoscRozrachunkuWWalucie());
  // A record that already holds the right amount is neither locked nor written, which keeps a run
  // over all documents light.
  if (!rowne(udzial, liczba("WARTOSC_Z"))) {
    if (!qv::FORCERECLOCK()) qv::RAISEERROR("Nie można zablokować rekordu dokumentu, by zapisać zapłatę");
    bool ok = qv::ZAPISZPOLE("WARTOSC_Z", Wartosc(udzial));
    qv::RECUNLOCK();
    if (!ok) qv::RAISEERROR("Nie zapisano zapłaty w rekordzie dokumentu");
  }
  return kwota - udzial;
}

void DurazodRozliczenia::aktualizujZaplaconoWszystkichDokumentow() {
  std::vector<int> lata = DaneRoczne::dostepneLata();
  // The question comes before any write, and a refusal leaves everything as it was.
  if (!qv::PYTANIE("Zostaną zaktualizowane zapłaty dla wszystkich dokumentów zaksięgowanych i wprowadzonych do "
                   "księgowania na podstawie wprowadzonych zapłat. Ta zmiana jest nieodwracalna i powinna być "
                   "wykonywana tylko i wyłącznie w przypadku, gdy istnieją duże niezgodności w informacji o "
                   "zapłaconych dokumentach.\r\n\r\nZalecamy wykonanie kopii bezpieczeństwa.\r\n\r\nCzy jesteś "
                   "pewien, że chcesz kontynuować?"))
    return;
  auto okno = NoweOknoPobierania("Trwa aktualizowanie wartości zapłaconych dokumentów...");
  {
    qv::RokZapytan przywroc(std::nullopt);
    // The years are worked through from the end of the list to its beginning, and the shared
    // ledger year is changed along with them.
    for (auto it = lata.rbegin(); it != lata.rend(); ++it) {
      qv::DaneHosta().rokKsiegowy = *it;
      for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        // The keys first: recomputing writes into the table being read.
        std::vector<std::tuple<Wartosc, Wartosc, Data>> dokumenty;
        // A table that cannot be opened is passed over and the run goes on with the next one.
        if (qv::OTWORZZBIOR(tabela) <= 0) continue;
        for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP())
          if (!qv::Pusty(tekst("NUMER_DOK"))) dokumenty.emplace_back(pole("NAZWA_SKR"), pole("NUMER_DOK"), data("DATA"));
        qv::ZAMKNIJZBIOR(true);
        // A document with several records is listed once for each of them and computed as often.
        // That is harmless, as the computation starts from the payments each time.
        for (const auto& [skr, numer, dzien] : dokumenty) aktualizujZaplacono(skr, numer, dzien, *it);
      }
    }
  }
  // The progress window is closed before the closing message appears.
  okno.reset();
  qv::POWIADOMIENIE("Zakończono aktualizowanie wartości zapłaconych w dokumentach na podstawie zapłat");
}

// ---------------------------------------------------------------- terms, delays, columns

Data DurazodRozliczenia::obliczTerminZaplaty(const Data& od, std::string_view forma) {
  // A form of payment that is not in the table leaves the start date as the due date.
  Data wynik = od;
  if (qv::XQL("FROM FZAPLATY WHERE NAZWA={1}", Wartosc(forma))) {
    int metoda = static_cast<int>(liczba("METODA").naInt64());
    int termin = static_cast<int>(liczba("TERMIN").naInt64());
    qv::XQLCLOSE();
    wynik = obliczTerminZaplaty(od, metoda, termin);
  }
  return wynik;
}

Data DurazodRozliczenia::obliczTerminZaplaty(const Data& od, int metoda, int termin) {
  // An empty date stays empty whatever is added to it: no term can be counted from it.
  if (od.pusta()) return od;
  if (metoda == 0) return od.plusDni(termin);
  // Method 0 counts calendar days and method 1 working days; another number adds nothing.
  if (metoda != 1) return od;
  Data d = od;
  // From a Friday with a term of 2, Saturday and Sunday are passed without counting, Monday is the
  // first day and Tuesday the result. A term of zero or less returns the start date, even if it
  // falls on a weekend.
  while (termin > 0) {
    d = d.plusDni(1);
    // Only Saturday (6) and Sunday (7) are not working days; public holidays are not counted.
    const int dt = d.dzienTygodnia();
    if (dt != 6 && dt != 7) --termin;
  }
  return d;
}

Data DurazodRozliczenia::dataZaplaty(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  std::string waluta;
  Liczba wartosc = wartoscRozrachunkuDokumentuTylkoZaksiegowana(skr, numer, dzien, rok, &waluta);
  // The booked records are asked first for the currency; a document that is not booked yet gets it
  // from walutaDokumentu.
  if (waluta.empty()) waluta = walutaDokumentu(skr, numer, dzien, rok);
  Data ostatnia;
  Liczba wWalucie, wZlotych;
  for (const Zaplata& z : zaplaty(Wartosc(rok), skr, numer, dzien)) {
    if (z.data > ostatnia) ostatnia = z.data;
    if (Waluta::taSama(obetnij(z.waluta), obetnij(waluta))) wWalucie += z.kwota;
    wZlotych += Waluta::obca(z.waluta) && !z.kurs.zero() ? zl2(z.kwota * z.kurs) : z.kwota;
  }
  // The date of the last payment is returned only if the payments cover the booked value; an
  // underpaid document gives an empty date. Overpayment counts as paid. A document without booked
  // records has a booked value of zero, so one positive payment is enough to give a date.
  if (Waluta::krajowa(waluta) && zl2(wZlotych) < zl2(wartosc)) return {};
  if (zl2(wWalucie) < zl2(wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(skr, numer, dzien, rok))) return {};
  return ostatnia;
}

int DurazodRozliczenia::opoznienie(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  // The latest due date among the records counts. WPISY is looked at only when DZIENNIK gave no
  // due date.
  Data termin;
  for (const char* tabela : {"DZIENNIK", "WPISY"}) {
    przejdzDokument({tabela}, skr, numer, dzien, rok, [&](std::string_view) {
      Data t = data("TERMIN_P");
      if (t > termin) termin = t;
    });
    if (!termin.pusta()) break;
  }
  Data dzis = Data::dzisiaj();
  // A document without a due date, or due today or later, is not late, and its payments need not
  // be read.
  if (termin.pusta() || termin >= dzis) return 0;
  Data zaplata = dataZaplaty(skr, numer, dzien, rok);
  // Due on the 10th and paid off on the 20th gives 10 days; while still unpaid the days run up to
  // today. Payment before the due date would give a negative number, which the clamp turns into 0.
  int dni = (zaplata.pusta() ? dzis : zaplata).dniOd(termin);
  return std::clamp(dni, 0, 9999);
}

int DurazodRozliczenia::typRozliczeniaDokumentu(const Wartosc& skr, const Wartosc& numer, const Data& dzien, int rok) {
  ObszarWybrany o;
  int typ = 0;
  // The last record visited decides, so a type found in DZIENNIK overrides one from WPISY. Zero
  // means that no settlement record was found.
  przejdzDokument({"WPISY", "DZIENNIK"}, skr, numer, dzien, rok,
                  [&](std::string_view) { typ = static_cast<int>(liczba("ROZL_TYP").naInt64()); });
  return typ;
}

std::string DurazodRozliczenia::walutaKonta(std::string_view konto) {
  std::string w;
  if (qv::XQL("FROM KONTAB WHERE KONTO={1}", Wartosc(konto))) {
    w = tekst("WALUTA");
    qv::XQLCLOSE();
  }
  return w;
}

std::optional<KolorRozliczenia> DurazodRozliczenia::colorBlock() {
  // The comparison is strict, so a record due today is not past its date yet. A settled record
  // gets no colour at all, and only the overdue underpaid colour depends on dark mode.
  bool poTerminie = data("TERMIN_P") < Data::dzisiaj();
  if (niedoplata()) {
    if (!poTerminie) return KolorRozliczenia{240, 173, 78};
    return Host().opcje().darkMode ? KolorRozliczenia{142, 38, 29} : KolorRozliczenia{217, 83, 79};
  }
  if (nadplata()) return poTerminie ? KolorRozliczenia{92, 184, 92} : KolorRozliczenia{51, 183, 122};
  return std::nullopt;
}

namespace {

bool naKoncu() { return qv::DBEOF(); }
// The columns whose names end in _S leave the last record's cell blank; the others test only for
// the end of the table.
bool naOstatnim() { return qv::RECNO() == qv::RECCOUNT(); }

Wartosc dniTekst(int dni) { return Wartosc(qv::STRTRIM(Liczba(dni))); }

Wartosc zwloka(bool zOstatnim) {
  if (naKoncu() || (zOstatnim && naOstatnim())) return Wartosc("");
  if (!DurazodRozliczenia::niedoplata()) return Wartosc("");
  Data termin = data("TERMIN_P"), dzis = Data::dzisiaj();
  // The due day itself is no delay: the first number shown is 1, on the day after.
  if (!(dzis > termin)) return Wartosc("");
  // An underpaid record without a due date shows no number of days.
  if (termin.pusta()) return Wartosc("");
  return dniTekst(dzis.dniOd(termin));
}

Wartosc czasDoZaplaty(bool zOstatnim) {
  if (naKoncu() || (zOstatnim && naOstatnim())) return Wartosc("");
  // This counterpart of zwloka asks for any unsettled record, so an overpaid one shows its days as
  // well. On the due day it shows 0, and from the next day the cell is blank.
  if (!DurazodRozliczenia::nieRozliczony()) return Wartosc("");
  Data termin = data("TERMIN_P"), dzis = Data::dzisiaj();
  if (dzis > termin) return Wartosc("");
  return dniTekst(termin.dniOd(dzis));
}

Wartosc opoznienieKolumna(bool zOstatnim) {
  if (naKoncu() || (zOstatnim && naOstatnim())) return Wartosc("");
  return Wartosc(qv::STRTRIM(liczba("OPOZNIENIE")));
}

bool nazwaPola(std::string_view n) {
  // "KWOTA_2" passes, while "2KWOTA", "A.B", an empty name and one longer than 32 characters do
  // not.
  return !n.empty() && n.size() <= 32 && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_') &&
         std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

// Returns a function for the column, not a value: the block reads whichever record is current when
// it is called, so one block serves all rows. Columns with a computed value come first and hide a
// table field of the same name.
std::optional<BlokKolumny> BlokPolaR(std::string_view kolumna, std::string_view /*typ*/) {
  if (kolumna == "OPOZNIENIE") return BlokKolumny([] { return opoznienieKolumna(false); });
  if (kolumna == "OPOZNIENIE_S") return BlokKolumny([] { return opoznienieKolumna(true); });
  if (kolumna == "BRUTTO") return BlokKolumny([] { return Wartosc(DurazodRozliczenia::wartoscRozrachunku()); });
  if (kolumna == "VAT") return BlokKolumny([] { return Wartosc(DurazodRozliczenia::vatRozrachunku()); });
  if (kolumna == "WARTOSC_Z") return BlokKolumny([] { return Wartosc(DurazodRozliczenia::zaplacono()); });
  if (kolumna == "DO_ZAPLATY")
    return BlokKolumny([] {
      // The end of the table and settled records give an empty value, so the cell does not show a
      // zero amount.
      if (naKoncu() || !DurazodRozliczenia::nieRozliczony()) return Wartosc();
      return Wartosc(DurazodRozliczenia::doZaplaty());
    });
  if (kolumna == "ZWLOKA") return BlokKolumny([] { return zwloka(false); });
  if (kolumna == "CZAS_DO_Z") return BlokKolumny([] { return czasDoZaplaty(false); });
  if (kolumna == "ZWLOKA_S") return BlokKolumny([] { return zwloka(true); });
  if (kolumna == "CZAS_DO_Z_S") return BlokKolumny([] { return czasDoZaplaty(true); });
  // Overpaid records also count as settled in this column, unlike in rozliczony(), which asks for
  // equal amounts.
  if (kolumna == "ROZLICZONY") return BlokKolumny([] { return Wartosc(!DurazodRozliczenia::niedoplata()); });
  // Any other column is a field of the browsed table, read by its name; a name that is not a
  // plain field name is refused.
  if (!nazwaPola(kolumna)) {
    qv::DIAGNOSTYKA().trace("BlokPolaR: odrzucona nazwa kolumny", kolumna);
    return std::nullopt;
  }
  // The name is copied into the block because the string_view may point to text that is gone by
  // the time the block runs. A field that is not there shows as empty.
  return BlokKolumny([nazwa = std::string(kolumna)] { return qv::POLE(nazwa).value_or(Wartosc()); });
}

}  // namespace vivevodo
