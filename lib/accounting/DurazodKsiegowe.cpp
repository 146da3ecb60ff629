/*
 * Answers questions about an accounting document from the fields of the current record and the
 * firm's settings: its number and key, its dates, its booking period, the cash method and its
 * remarks. Fields are read by name, so the same call gives another answer once the program stands
 * on another record. Most dates are chains of fallbacks, and the booking date, day, month and year
 * share one test, zDatyDokumentu, which decides between the document date and the entered one. The
 * only state kept here is the time stamp of the last change.
 */
#include "lib/accounting/DurazodKsiegowe.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/Pole.h"
#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/Kursy.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace rekord;

namespace {

// The stamp of the last change of documents: the class's one piece of state.
struct StanDokumentowKsiegowych {
  // Empty until the stamp is first asked for or a change is reported.
  std::optional<std::string> cDataOstatniejModyfikacji;
};
StanDokumentowKsiegowych& STAN() { return qv::StanPubliczny::Instancja().Czesc<StanDokumentowKsiegowych>(); }

// Pads with zeros but does not cut: 3 at width 2 gives "03", 123 gives "123".
std::string cyfry(int n, int szerokosc) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*d", szerokosc, n);
  return b;
}

int rokKsiegowy() { return qv::DaneHosta().rokKsiegowy; }

// An argument left out is taken from the record, or for the year from the accounting year. Number
// 0 means the document has no number and gives an empty text. Month 3 of 2025 ends the number with
// "/03/2025", month 0 with "/2025" alone.
std::string pelenNumer(std::optional<int> rok, std::optional<int> miesiac, std::optional<int> numer) {
  int r = rok ? *rok : rokKsiegowy();
  int m = miesiac ? *miesiac : calkowita("MIESIAC");
  int n = numer ? *numer : calkowita("NUMER");
  if (n == 0) return "";
  std::string t = qv::STRTRIM(Liczba(n), 5);
  return m == 0 ? t + "/" + cyfry(r, 4) : t + "/" + cyfry(m, 2) + "/" + cyfry(r, 4);
}

// The document types that count as sales in registers from 2 up; register 1 does not consult this
// list.
constexpr int kTypySprzedazyVAT[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 19};

}  // namespace

bool XQLDOKUMENTKSIEGOWY(const Wartosc& rok, const Wartosc& nazwaSkr, const Wartosc& numerDok, const qv::Data& data) {
  // WPISY is searched only when DZIENNIK has no match. An empty date drops the date condition
  // instead of looking for documents without a date.
  if (data.pusta())
    return qv::XQL("FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", rok, nazwaSkr, numerDok) ||
           qv::XQL("FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", rok, nazwaSkr, numerDok);
  return qv::XQL("FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}", rok, nazwaSkr, numerDok,
                 data) ||
         qv::XQL("FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}", rok, nazwaSkr, numerDok, data);
}

// ---- keys, numbers and the cash method

std::string DurazodKsiegowe::KluczDokumentu(std::string_view numer) { return qv::FILL(numer, 45); }

std::string DurazodKsiegowe::KluczDowoduWewnetrznego(int miesiac, int numer) {
  // Fixed widths keep the parts from running together: month 1 with number 23 and month 12 with
  // number 3 give different keys.
  return qv::NaSzerokosc(miesiac, 2) + qv::NaSzerokosc(numer, 5);
}

// Notes use the same key form as internal vouchers, so a change to that form reaches both.
std::string DurazodKsiegowe::KluczNotyKsiegowej(int miesiac, int numer) { return KluczDowoduWewnetrznego(miesiac, numer); }

std::string DurazodKsiegowe::pelenNumerDowoduWewnetrznego(std::optional<int> rok, std::optional<int> miesiac,
                                                           std::optional<int> numer, bool zPrefiksem) {
  std::string t = pelenNumer(rok, miesiac, numer);
  // A document without a number stays an empty text and gets no prefix, so callers can still test
  // for it.
  if (t.empty() || !zPrefiksem) return t;
  // Without the firm's settings the short prefix "DW " is used.
  int prefiks = Host().oUstawieniaFirmy ? Host().oUstawieniaFirmy->DW_PREFIKS : 0;
  return (prefiks == 1 ? "Dowód wewnętrzny nr " : "DW ") + t;
}

std::string DurazodKsiegowe::pelenNumerNotyKsiegowej(std::optional<int> rok, std::optional<int> miesiac,
                                                      std::optional<int> numer) {
  return pelenNumer(rok, miesiac, numer);
}

bool DurazodKsiegowe::MoznaZastosowacKasowyPIT() {
  if (logiczna("TP")) return false;
  if (qv::Pusty(tekst("NIP"))) return false;
  // The table may lack KAS_PIT, so its presence is tested before it is read; a missing field means
  // no.
  return qv::ISFIELDVAR("KAS_PIT") && logiczna("KAS_PIT");
}

bool DurazodKsiegowe::MetodaKasowa(const Data& data) {
  // Without a date the document's own flag decides. This test must come first, as the month of the
  // date indexes the settings below: March reads element 2. The year plays no part.
  if (data.pusta()) return logiczna("FAKTURA_MP");
  return firma().CzyWVAT && firma().MetodaKasowa[data.miesiac() - 1] == "T";
}

bool DurazodKsiegowe::MetodaKasowaNaPodstawieRozrachunkow(const Data& data) {
  // Without a date the answer is no; unlike MetodaKasowa, no field of the record is asked.
  if (data.pusta()) return false;
  return firma().MetodaKasowaNaPodstawieRozrachunkow[data.miesiac() - 1] == "T";
}

// ---- dates

Data DurazodKsiegowe::dataZdarzeniaGospodarczego(const Kontekst& k) {
  Data d = data("DATA_ZDAR");
  // The fallback is the booking date as entered, not dataKsiegowania, so the rule of booking by
  // document date does not apply here.
  return d.pusta() ? dataKsiegowaniaWprowadzona(k) : d;
}

Data DurazodKsiegowe::dataUzyskaniaPrzychodu(const Kontekst& k) {
  // The firm's setting picks the date: 0 the event, 2 the booking, any other value the document
  // date.
  switch (firma().dataUzyskaniaPrzychodu) {
    case 0: return dataZdarzeniaGospodarczego(k);
    case 2: return dataKsiegowania(k);
    default: return data("DATA");
  }
}

Data DurazodKsiegowe::dataSprzedazy() {
  // The sale date goes before the delivery date, and the date of receipt is taken only when both
  // are empty; the result may itself be empty.
  for (const char* n : {"DATA_SPRZ", "DATA_DOST"})
    if (Data d = data(n); !d.pusta()) return d;
  return data("DATA_OTRZ");
}

bool DurazodKsiegowe::uwzgledniajWEwidencjiVATSprzedazy() {
  int rejestr = calkowita("REJESTR");
  if (rejestr == 1) return true;
  if (rejestr < 2) return false;
  int typ = calkowita("TYP_FAKT");
  for (int t : kTypySprzedazyVAT)
    if (t == typ) return true;
  return false;
}

std::optional<Data> DurazodKsiegowe::dataSprzedazyDlaEwidencjiSprzedazyVAT(bool wymus) {
  // A sale date in the record is returned whatever the register or type. Otherwise nullopt means
  // the document does not belong in the sales records, while an empty date means it does but no
  // date was found.
  if (Data d = data("DATA_SPRZ"); !d.pusta()) return d;
  if (wymus || uwzgledniajWEwidencjiVATSprzedazy())
    return firma().dataSprzedazy == 1 ? dataZdarzeniaGospodarczego() : dataSprzedazy();
  return std::nullopt;
}

std::string DurazodKsiegowe::dataSprzedazyDlaIndeksowania(bool wymus) {
  // The key is compared as text: the nines put documents outside the sales records after all dated
  // ones, and the blanks below put undated ones before them.
  if (!(wymus || uwzgledniajWEwidencjiVATSprzedazy())) return "99999999";
  Data d = firma().dataSprzedazy == 1 ? dataZdarzeniaGospodarczego() : dataSprzedazy();
  return d.pusta() ? std::string(8, ' ') : d.RRRRMMDD();
}

Data DurazodKsiegowe::dataOtrzymania() { return data("DATA_OTRZ"); }
Data DurazodKsiegowe::dataWplywu() { return dataOtrzymania(); }

std::optional<Data> DurazodKsiegowe::dataOtrzymaniaDlaEwidencjiSprzedazyVAT() {
  Data d = data("DATA_OTRZ");
  // Turns the empty date into nullopt, so that a missing date of receipt cannot be taken for a
  // value.
  if (d.pusta()) return std::nullopt;
  return d;
}

Data DurazodKsiegowe::dataObowiazkuPodatkowego() {
  // The delivery date counts only for documents in the sales records; without one, and for all
  // other documents, the date of receipt is used.
  if (uwzgledniajWEwidencjiVATSprzedazy())
    if (Data d = data("DATA_DOST"); !d.pusta()) return d;
  return data("DATA_OTRZ");
}

bool DurazodKsiegowe::krajOpodatkowaniaPozaPolska(std::optional<int> typFakt, std::optional<int> rejestr) {
  // Each argument replaces its own field, so a caller can ask about a type or register the record
  // does not hold. Type 4 in register 1 gives true, type 4 in register 2 false.
  int typ = typFakt ? *typFakt : static_cast<int>(Pole::TYP_FAKT().jakoLiczba().naInt64());
  int rej = rejestr ? *rejestr : static_cast<int>(Pole::REJESTR().jakoLiczba().naInt64());
  if ((typ == 4 || typ == 6) && rej == 1) return true;
  return (typ == 5 || typ == 10) && rej >= 2 && rej <= 7;
}

std::string DurazodKsiegowe::dataOstatniejModyfikacji() {
  // The first question sets the stamp to the present moment, so the optional is filled before it
  // is read below.
  if (!STAN().cDataOstatniejModyfikacji) zmianaWDokumentachKsiegowych();
  return *STAN().cDataOstatniejModyfikacji;
}

void DurazodKsiegowe::zmianaWDokumentachKsiegowych(std::string_view) {
  std::time_t t = std::time(nullptr);
  std::tm czas{};
  localtime_r(&t, &czas);
  char godzina[16];
  std::strftime(godzina, sizeof godzina, "%H:%M:%S", &czas);
  // The C library counts years from 1900 and months from 0, so 125 and 0 stand for January 2025.
  Data dzis = Data::utworz(czas.tm_year + 1900, czas.tm_mon + 1, czas.tm_mday);
  STAN().cDataOstatniejModyfikacji = tekstDaty(dzis) + " " + godzina;
}

// ---- booking period and booking date

bool DurazodKsiegowe::OkresKsiegowaniaPKPiRZDatyDokumentu(const Kontekst& k) {
  // The year of the passed context goes first, then ROK_KS, then ROK, each only if the table has
  // the field, and last the accounting year.
  int rok = k ? k->Rok
              : qv::ISFIELDVAR("ROK_KS") ? calkowita("ROK_KS")
              : qv::ISFIELDVAR("ROK")    ? calkowita("ROK")
                                         : rokKsiegowy();
  if (calkowita("KSIEGA") <= 9) return false;
  // Years before the accounting year have a setting of their own, so changing the current one does
  // not move their documents.
  return rok < rokKsiegowy() ? firma().KPiRwedlugDatyDokumentuWczesniej : firma().KPiRwedlugDatyDokumentu;
}

// The document date decides the booking: no event date, and a cost booked by document date.
bool DurazodKsiegowe::zDatyDokumentu(const Kontekst& k) {
  return data("DATA_ZDAR").pusta() && OkresKsiegowaniaPKPiRZDatyDokumentu(k);
}

Data DurazodKsiegowe::dataKsiegowania(const Kontekst& k) {
  // The day, month and year functions below repeat this same test; all four must keep it, or the
  // parts would no longer make up this date.
  if (zDatyDokumentu(k)) return data("DATA");
  return dataKsiegowaniaWprowadzona(k);
}

int DurazodKsiegowe::dzienKsiegowania(const Kontekst& k) {
  if (zDatyDokumentu(k)) return data("DATA").dzien();
  return calkowita("DZIEN");
}

int DurazodKsiegowe::miesiacKsiegowania(const Kontekst& k) {
  if (zDatyDokumentu(k)) return data("DATA").miesiac();
  return calkowita("MIES_KS");
}

int DurazodKsiegowe::rokKsiegowania(const Kontekst& k) {
  if (zDatyDokumentu(k)) return data("DATA").rok();
  if (k) return k->Rok;
  if (qv::ISFIELDVAR("ROK_KS")) return calkowita("ROK_KS");
  if (qv::ISFIELDVAR("ROK")) return calkowita("ROK");
  return rokKsiegowy();
}

Data DurazodKsiegowe::dataKsiegowaniaWprowadzona(const Kontekst& k) {
  int dzien = calkowita("DZIEN"), miesiac = calkowita("MIES_KS");
  int rok = 0;
  // A year of 0 in the record counts as not entered, so the search goes on to the next source.
  if (qv::ISFIELDVAR("ROK_KS") && calkowita("ROK_KS") != 0)
    rok = calkowita("ROK_KS");
  else if (qv::ISFIELDVAR("ROK") && calkowita("ROK") != 0)
    rok = calkowita("ROK");
  else
    rok = k ? k->Rok : rokKsiegowy();
  // These limits make sure that the text below has exactly eight digits, as 2025, 3 and 7 give
  // "20250307". They do not test for a real calendar day: 45 passes them.
  if (dzien < 1 || dzien > 99 || miesiac < 1 || miesiac > 99 || rok < 0 || rok > 9999) return Data();
  return Data::zRRRRMMDD(cyfry(rok, 4) + cyfry(miesiac, 2) + cyfry(dzien, 2));
}

// ---- remarks

std::string DurazodKsiegowe::UWAGI(const ArgumentyUwag& a) {
  // A field the record lacks reads as an empty value, so the lines below need no test of their own
  // for it.
  auto pole = [](const char* n) { return qv::POLE(n).value_or(Wartosc()); };
  // The table pads its text fields with blanks; passed remarks are the caller's and stay as given.
  std::string uwagi = a.uwagi ? *a.uwagi : std::string(qv::ObetnijPrawo(pole("UWAGI").jakoTekst()));
  const auto& ustawienia = Host().oUstawieniaFirmy;
  // With this setting on, the sentence about the exchange rate is left out; the partner's name
  // further down is still added.
  bool bezKursu = ustawienia && ustawienia->PKPIR_UKW;
  bool maPola = qv::ISFIELDVAR("WALUTA") && qv::ISFIELDVAR("KURS") && qv::ISFIELDVAR("TABELA") &&
                qv::ISFIELDVAR("TABELA_D");
  if (!bezKursu && maPola) {
    // Whether the document is in a foreign currency is the record's own fact; a passed code only
    // changes what the sentence names.
    if (Waluta::obca(pole("WALUTA").jakoTekst())) {
      std::string waluta = a.waluta ? *a.waluta : pole("WALUTA").jakoTekst();
      std::string kurs = Kursy::zastosowanoKurs(a.kurs ? *a.kurs : pole("KURS").jakoLiczba(), waluta,
                                                a.tabela ? *a.tabela : pole("TABELA").jakoTekst(),
                                                a.tabelaData ? *a.tabelaData : pole("TABELA_D").jakoData());
      // Remarks that already contain the sentence are left alone, so text that has been through
      // here before does not get it twice.
      if (qv::Pusty(uwagi))
        uwagi = kurs;
      else if (uwagi.find(kurs) == std::string::npos)
        uwagi = std::string(qv::Obetnij(uwagi)) + " " + kurs;
    }
  }
  if (qv::ISFIELDVAR("PESEL") && Host().oFirma) {
    std::string pesel(qv::Obetnij(pole("PESEL").jakoTekst()));
    // An empty number must be kept out, because every partner's number begins with an empty text
    // and the first partner would be named.
    if (!pesel.empty())
      for (const auto& w : Host().oFirma->aWspolnik)
        // A number cut short in the document still names the partner whose number it begins.
        if (std::string_view(qv::Obetnij(w.pesel)).starts_with(pesel)) {
          std::string nazwa = std::string(qv::Obetnij(w.nazwisko)) + " " + std::string(qv::Obetnij(w.imie));
          nazwa = std::string(qv::Obetnij(nazwa));
          if (!qv::Pusty(uwagi)) uwagi = std::string(qv::ObetnijPrawo(uwagi)) + " ";
          else uwagi.clear();
          uwagi += nazwa;
          // Only the first partner that matches is named, in the order of the firm's list.
          break;
        }
  }
  return uwagi;
}

}  // namespace vivevodo
