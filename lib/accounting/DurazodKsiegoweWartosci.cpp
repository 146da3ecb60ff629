// The book columns, book values, the lump sum, bad-debt values and the document kind and
// display of the accounting documents.

#include <array>
#include <utility>
#include <vector>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/KontoKsiegowe.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/accounting/StawkiRyczaltu.h"
#include "lib/basics/Pole.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/Tekst.h"
#include "platform/tables/Kalendarz.h"
#include "platform/tables/KontekstDanych.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using namespace rekord;

namespace {


// Stored column -> book column, per book kind, in the order of the stored numbers.
using Pary = std::vector<std::pair<int, int>>;
// The reference stays valid for the life of the process, since the tables are static. Kind 2 has
// no pair for stored 12, so from there the numbers shift: stored 13 is book column 12.
const Pary& pary(int rodzaj) {
  static const std::array<Pary, 4> k = {
      Pary{{0, 0}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}},
      Pary{{0, 0}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}},
      Pary{{0, 0}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}},
      Pary{{0, 0}, {7, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}}};
  // An unknown kind gets an empty table, so both lookups below fall through their loops and answer
  // 0 instead of indexing outside the array.
  static const Pary zadne;
  return rodzaj >= 1 && rodzaj <= 4 ? k[rodzaj - 1] : zadne;
}

// The stored columns a document can be booked to, by list position.
const std::vector<int>& lista(int rodzaj) {
  // Columns 9 and 15 appear in none of the lists, and 12 only in kind 1. The order is the list
  // position shown to the user, so inserting an entry moves every later position.
  static const std::array<std::vector<int>, 4> k = {std::vector<int>{0, 7, 8, 10, 11, 12, 13, 14, 16},
                                                    std::vector<int>{0, 7, 8, 10, 11, 13, 14, 16},
                                                    std::vector<int>{0, 7, 8, 10, 11, 13, 14, 16, 17},
                                                    std::vector<int>{0, 7, 8, 10, 11, 13, 14, 16, 17}};
  static const std::vector<int> zadna;
  return rodzaj >= 1 && rodzaj <= 4 ? k[rodzaj - 1] : zadna;
}

// Column 7 gives "K_7", and with the suffix "_WSP" it gives "K_7_WSP".
std::string polaK(int n, const char* koncowka = "") { return "K_" + std::to_string(n) + koncowka; }

Liczba suma(std::initializer_list<int> kolumny) {
  Liczba s;
  for (int n : kolumny) s += liczba(polaK(n));
  return s;
}

// Tests each amount and not their sum, so 100 and -100 count as amounts present although suma
// gives 0.
bool maKwote(std::initializer_list<int> kolumny, const char* koncowka = "") {
  for (int n : kolumny)
    if (!liczba(polaK(n, koncowka)).zero()) return true;
  return false;
}

// Leaves out 9, 12 and 15: wartoscKsiegowaCalkowita answers those from the document's own column,
// never from their K_ fields.
constexpr std::initializer_list<int> kKsiegowe = {7, 8, 10, 11, 13, 14, 16};
constexpr std::initializer_list<int> kWszystkie = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

bool poPowrocieNaPKPiR() {
  return firma().powrotNaPkpir && DurazodKsiegowe::dataKsiegowania() >= DurazodKsiegowe::DataPowrotuNaPKPiR();
}

}  // namespace

// ---- book columns

int DurazodKsiegowe::kolumnaKsiazki(int zapisana) {
  // With kind 4, stored 7 becomes 9 and stored 17 becomes 18. A number without a pair answers 0,
  // the same as an unbooked document.
  for (auto [z, k] : pary(firma().rodzajPKPiR))
    if (z == zapisana) return k;
  return 0;
}

int DurazodKsiegowe::kolumnaKsiazkiDoBd(int kolumna) {
  // The inverse is unambiguous because no book column occurs twice within one kind. With kind 4,
  // book column 14 goes back to stored 13.
  for (auto [z, k] : pary(firma().rodzajPKPiR))
    if (k == kolumna) return z;
  return 0;
}

int DurazodKsiegowe::kolumnaKsiazkiBd2Pole(int zapisana) {
  const auto& l = lista(firma().rodzajPKPiR);
  // Positions count from 1. With kind 2, stored 13 sits at index 5 and answers 6.
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == zapisana) return static_cast<int>(i) + 1;
  // A column outside the list falls back to the first position, which kolumnaKsiazkiPole2Bd reads
  // back as 0. Stored 9 therefore does not survive a round trip through the list.
  return 1;
}

int DurazodKsiegowe::kolumnaKsiazkiPole2Bd(int pozycja) {
  const auto& l = lista(firma().rodzajPKPiR);
  return pozycja >= 1 && pozycja <= static_cast<int>(l.size()) ? l[pozycja - 1] : 0;
}

// ---- book values and the lump sum

Liczba DurazodKsiegowe::wartoscKsiegowa(const ArgumentyWartosci& a) {
  // The full value comes first; the non-deductible percentage is applied to it afterwards, so the
  // split between columns never sees reduced amounts.
  Liczba wartosc = wartoscKsiegowaCalkowita(a);
  int kolumna = a.kolumna.value_or(0);
  if (!ryczalt()) {
    // Revenue is never reduced.
    if (kolumna == 7 || kolumna == 8) return wartosc;
    // With no column asked for, the document's own KSIEGA decides whether it is revenue. Under the
    // lump sum neither test runs and the percentage applies to any column.
    int ksiega = calkowita("KSIEGA");
    if (ksiega == 7 || ksiega == 8) return wartosc;
  }
  if (qv::ISFIELDVAR("BEZKUP_P")) {
    Liczba procent = liczba("BEZKUP_P");
    // The product is taken before the division and rounded once to two places: 99.99 with 25
    // percent gives 7499.25 / 100 = 74.9925, stored as 74.99.
    if (!procent.zero()) wartosc = qv::ZAOKRAGLIJ(wartosc * (Liczba(100) - procent) / Liczba(100), 2);
  }
  return wartosc;
}

Liczba DurazodKsiegowe::wartoscKsiegowaCalkowita(const ArgumentyWartosci& a) {
  int kolumna = a.kolumna.value_or(0);
  bool lumpSum = ryczalt();
  if (kolumna == 0 && qv::ISFIELDVAR("KURSV") && liczba("KURS") != Pole::KURSV().jakoLiczba()) {
    // A foreign-currency document whose VAT rate differs: the book amounts as stored.
    if (lumpSum) return suma(kWszystkie);
    // Without the lump sum only one side is summed, chosen by KSIEGA, so revenue and cost amounts
    // are never added together.
    int ksiega = calkowita("KSIEGA");
    if (ksiega == 7 || ksiega == 8) return suma({7, 8});
    return a.pomin16 ? suma({10, 11, 12, 13, 14}) : suma({10, 11, 12, 13, 14, 16});
  }
  if (kolumna != 0) {
    if (!lumpSum) {
      bool wymieniona = false;
      for (int n : kKsiegowe) wymieniona = wymieniona || n == kolumna;
      // Once any listed K_ field holds an amount, the split is taken as complete: a column whose
      // own field is zero answers zero and does not fall back to the document total.
      if (qv::ISFIELDVAR("K_7") && wymieniona && maKwote(kKsiegowe)) {
        if (a.pomin16 && kolumna == 16) return Liczba();
        return liczba(polaK(kolumna));
      }
    } else {
      // The rate code becomes a list position, and position 1 reads K_7, hence the 6 added. The
      // plain amounts take precedence over the _WSP ones.
      int pozycja = STAWKARYCZALTUBAZADOCOMBO(kolumna);
      if (maKwote(kWszystkie)) return liczba(polaK(pozycja + 6));
      if (qv::ISFIELDVAR("K_7_WSP") && maKwote(kWszystkie, "_WSP")) return liczba(polaK(pozycja + 6, "_WSP"));
    }
    // Without a usable split the whole amount belongs to the one column in KSIEGA. A document of
    // 500 booked to 10 answers 500 for 10 and 0 for 13.
    if (qv::ISFIELDVAR("KSIEGA") && calkowita("KSIEGA") != kolumna) return Liczba();
  }
  Liczba wartosc = bazaWartosciKolumnCala(a.bezOdliczenia, a.niePodlega, a.zwolnione);
  if (!lumpSum && qv::ISFIELDVAR("K_7")) {
    // In a split document K_16 comes off the total: a net of 1000 with K_10 = 800 and K_16 = 200
    // leaves 800.
    if (maKwote(kKsiegowe))
      wartosc -= liczba("K_16");
    else if (a.pomin16 && calkowita("KSIEGA") == 16)
      return Liczba();
  }
  return wartosc;
}

Liczba DurazodKsiegowe::bazaWartosciKolumnCala(bool bezOdliczenia, bool niePodlega, bool zwolnione) {
  // A document outside the registers has no net to take, so its gross is the book value.
  if (calkowita("REJESTR") == 0) return liczba("BRUTTO");
  Liczba netto = StawkiVAT::FieldTotalNetto(bezOdliczenia, niePodlega, zwolnione).value_or(Liczba());
  Liczba vat = StawkiVAT::FieldTotalVat().value_or(Liczba());
  // Gross steps in only when both totals are zero. Net 0 with VAT 23 still answers 0.
  if (netto.zero() && vat.zero()) return liczba("BRUTTO");
  return netto;
}

bool DurazodKsiegowe::ryczalt() {
  // Comes before the firm's own form of taxation, so such a rental document counts as lump sum
  // even in a firm that keeps the book.
  if (ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego()) return true;
  // The switch back touches only 2022: 30 June is still lump sum and 1 July is not, while a 2023
  // date follows the firm's setting again. Records lacking the booking date fields, and empty
  // dates, also follow that setting.
  if (firma().ryczalt && firma().powrotNaPkpir && qv::ISFIELDVAR("MIES_KS") && qv::ISFIELDVAR("DZIEN")) {
    Data d = dataKsiegowania();
    if (!d.pusta() && d.rok() == 2022 && d >= DataPowrotuNaPKPiR()) return false;
  }
  return firma().ryczalt;
}

bool DurazodKsiegowe::ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego() {
  // The account lookup stands last because it may query KONTA; the cheaper tests rule out most
  // calls before it.
  return firma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego && calkowita("NAJEM_TYP") == 1 &&
         qv::DaneHosta().rokKsiegowy >= 2023 && KontoKsiegowe::najemPrywatny(calkowita("KONTO")).value_or(false);
}

// The day itself belongs to the book, since the comparisons with it use >=.
Data DurazodKsiegowe::DataPowrotuNaPKPiR() { return Data::zRRRRMMDD("20220701"); }

// ---- bad-debt relief

bool DurazodKsiegowe::ulgaNaZleDlugi() {
  // Unbooked documents never qualify. Types 17 and 18 qualify even without the ZLY_DLUG flag,
  // unlike in the lump-sum variant below.
  if (!firma().pkpir || calkowita("KSIEGA") == 0) return false;
  int typ = calkowita("TYP_FAKT");
  return logiczna("ZLY_DLUG") || typ == 17 || typ == 18;
}

bool DurazodKsiegowe::ulgaNaZleDlugiWRyczalcie() {
  return firma().ryczalt && calkowita("KSIEGA") != 0 && logiczna("ZLY_DLUG");
}

namespace {
// The part of the amount on one side: the amount when it lies on that side of zero, else 0.
Liczba dodatnia(const Liczba& v) { return v.znak() > 0 ? v : Liczba(); }
bool przychodowa() {
  int k = calkowita("KSIEGA");
  return k == 7 || k == 8;
}
}  // namespace

Liczba DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe() {
  if (!ulgaNaZleDlugi()) return Liczba();
  Liczba v = wartoscKsiegowa();
  // A revenue value of -500 and a cost value of 500 both lower the base by 500. The opposite signs
  // give 0 here and show up in the increasing counterpart, so one document never feeds both.
  return przychodowa() ? dodatnia(-v) : dodatnia(v);
}

Liczba DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe() {
  if (!ulgaNaZleDlugi()) return Liczba();
  Liczba v = wartoscKsiegowa();
  return przychodowa() ? dodatnia(v) : dodatnia(-v);
}

Liczba DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod() {
  if (!ulgaNaZleDlugiWRyczalcie()) return Liczba();
  // Every booked document is revenue under the lump sum, so the sign alone decides: -300 is a
  // decrease of 300, and 300 belongs to the increase below.
  return dodatnia(-wartoscKsiegowa());
}

Liczba DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod() {
  if (!ulgaNaZleDlugiWRyczalcie()) return Liczba();
  return dodatnia(wartoscKsiegowa());
}

// ---- kind, icon, due dates, KGW, display

bool DurazodKsiegowe::dokumentSprzedazowy() {
  // For a VAT firm the register outranks the booked column; the column is consulted only when the
  // register does not settle it.
  if (firma().CzyWVATWogole && calkowita("REJESTR") == 1) return true;
  int ksiega = calkowita("KSIEGA");
  if (!ryczalt()) {
    int k = kolumnaKsiazki(ksiega);
    return k == 7 || k == 8;
  }
  return ksiega != 0;
}

bool DurazodKsiegowe::dokumentZakupowy() {
  int rejestr = calkowita("REJESTR");
  if (firma().CzyWVATWogole && rejestr >= 2 && rejestr <= 7) return true;
  if (ryczalt()) return false;
  int k = kolumnaKsiazki(calkowita("KSIEGA"));
  return k >= 10 && k <= 15;
}

std::string DurazodKsiegowe::typDokumentu() {
  int rejestr = calkowita("REJESTR"), rozl = calkowita("ROZL_TYP"), ksiega = calkowita("KSIEGA");
  // The sources are ranked: VAT register, then ROZL_TYP, then the booked column. Register 3 with
  // ROZL_TYP 1 is therefore "K". When none decides, the answer is one blank, not an empty string.
  if (firma().CzyWVATWogole && rejestr == 1) return "P";
  if (firma().CzyWVATWogole && rejestr > 1) return "K";
  if (rozl == 1) return "P";
  if (rozl == 2) return "K";
  if (firma().ryczalt && ksiega > 0) return "P";
  if (firma().pkpir && ksiega >= 10 && ksiega <= 16) return "K";
  if (firma().pkpir && ksiega >= 7 && ksiega <= 8) return "P";
  return " ";
}

IkonaDokumentu DurazodKsiegowe::ikona() {
  bool ref = !qv::Pusty(tekst("KSEF_REF")), typPusty = qv::Pusty(tekst("KSEF_TYP"));
  bool zalacznik = logiczna("ZALACZNIK");
  // The reference counts only while KSEF_TYP is blank. Otherwise an offline code wins over an
  // attachment, and any other code leaves just the clip or nothing.
  if (ref && typPusty) return zalacznik ? IkonaDokumentu::KsefSpinacz : IkonaDokumentu::Ksef;
  // The runtime's plain equality: a longer code that begins with "OFF" counts too.
  if (qv::STARTSWITH(qv::Obetnij(tekst("KSEF_TYP")), "OFF")) return IkonaDokumentu::KsefOffline;
  return zalacznik ? IkonaDokumentu::Spinacz : IkonaDokumentu::Brak;
}

Data DurazodKsiegowe::terminPodatku(std::string_view kod, int rok, int miesiac) {
  int dzien = 20;
  if (kod == "VAT-7" || kod == "VAT-7K" || kod == "VAT-8" || kod == "VAT-9M" || qv::STARTSWITH(kod, "VAT")) dzien = 25;
  return qv::DZIENROBOCZY(qv::NTYDZIENNASTEPNEGOMIESIACA(rok, miesiac, dzien));
}

Liczba DurazodKsiegowe::WartoscKsiegowaKgw(int kolumna, std::string_view litera) {
  if (kolumna == 10) {
    Liczba s;
    // Each column is valued, reduced and rounded on its own before adding, so the sum can differ
    // by a grosz from reducing the total. Columns 12 and 16 stay out.
    for (int k : {10, 11, 13, 14}) s += wartoscKsiegowa({.kolumna = k});
    return s;
  }
  if (kolumna == 7 && !litera.empty()) {
    if (litera == "a-d") {
      Liczba s;
      // Recurses with single letters; a letter the account's name does not cite adds zero.
      for (const char* l : {"a", "b", "c", "d"}) s += WartoscKsiegowaKgw(kolumna, l);
      return s;
    }
    return KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(calkowita("KONTO"), std::string(litera)).value_or(false)
               ? wartoscKsiegowa({.kolumna = kolumna})
               : Liczba();
  }
  // With pomin16 set, wartoscKsiegowaCalkowita would answer zero for this very column.
  if (kolumna == 16) return wartoscKsiegowa({.kolumna = 16, .pomin16 = false});
  return wartoscKsiegowa({.kolumna = kolumna});
}

std::string DurazodKsiegowe::stawkaRyczaltuDlaDokumentuFormatuj(std::vector<Liczba>* stawki) {
  // From the return to the book onwards the next method shows the column instead, so the two share
  // the same date test. On an early exit `stawki` is left untouched.
  if (qv::DBEOF() || !firma().ryczalt || poPowrocieNaPKPiR() || !qv::Pusty(tekst("NUMER_REJ"))) return "";
  int ksiega = calkowita("KSIEGA");
  if (ksiega != 5 && ksiega > 0) return STAWKARYCZALTUFORMATUJ(ksiega, stawki);
  return "";
}

std::string DurazodKsiegowe::kolumnaKsiazkiDlaDokumentuFormatuj() {
  if (qv::DBEOF()) return "";
  if (!firma().pkpir && !poPowrocieNaPKPiR()) return "";
  if (!qv::Pusty(tekst("NUMER_REJ"))) return "";
  int ksiega = calkowita("KSIEGA");
  return ksiega != 0 ? qv::STRTRIM(Liczba(kolumnaKsiazki(ksiega))) : "";
}

}  // namespace vivevodo
