/*
 * Works out the depreciation of fixed assets from the fields of the currently selected record and
 * from queries on the register, its documents and the booked write-offs. The monthly calculation
 * settles documents first, then takes the settled values, picks a write-off from an ordered list
 * of cases, and at the end adjusts, limits and, if asked, stores it. The forecast of the last
 * month runs that same calculation month after month without storing. Booking year, data folder
 * and loaded company are shared by the whole process, so switching them goes through guard objects
 * that put them back.
 */
#include "lib/fixedassets/DurazodAmortyzacji.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "lib/fixedassets/HostSrodkow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

// Returns a reference to the one shared instance, so a company loaded through it is what later
// callers see.
HostSrodkow& HostST() { return qv::StanPubliczny::Instancja().Czesc<HostSrodkow>(); }

using qv::Data;
using qv::Liczba;
using qv::Wartosc;

namespace {

// Read afresh on each call, so code running under ZmianaRoku gets the switched year.
int rokKsiegowy() { return qv::DaneHosta().rokKsiegowy; }

// The field helpers read whatever work area is selected at that moment: inside a query loop they
// see the queried table, not the asset. A field without a value gives an empty Wartosc.
Wartosc pole(const char* n) { return qv::POLE(n).value_or(Wartosc()); }
std::string tekst(const char* n) { return pole(n).jakoTekst(); }
std::string symbol(const char* n) { return std::string(qv::ObetnijPrawo(tekst(n))); }
Liczba liczba(const char* n) { return pole(n).jakoLiczba(); }
Data data(const char* n) { return pole(n).jakoData(); }
bool logiczne(const char* n) { return pole(n).jakoLogiczna(); }
int calkowita(const char* n) { return static_cast<int>(liczba(n).naInt64()); }

// Zero padding gives month texts a fixed width, so that comparing them as text follows the
// calendar: 7 becomes "07", and "202407" sorts before "202412".
std::string dwieCyfry(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }
std::string czteryCyfry(int n) {
  std::string s = std::to_string(n);
  return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}

// The booking year and the data folder switched for one piece of work, and put back when it
// ends, also by an error: nothing else of the process may be left in another year.
class ZmianaRoku {
 public:
  // The state is saved on construction, not in ustaw(), so several switches in a row still return
  // to the first state.
  ZmianaRoku() : rok_(qv::DaneHosta().rokKsiegowy), katalog_(qv::DaneHosta().katalogDanych) {}
  ZmianaRoku(const ZmianaRoku&) = delete;
  ZmianaRoku& operator=(const ZmianaRoku&) = delete;
  ~ZmianaRoku() { przywrocRok(); }
  void ustaw(int rok, const std::filesystem::path& katalog) {
    qv::DaneHosta().rokKsiegowy = rok;
    qv::DaneHosta().katalogDanych = katalog;
  }
  // The saved values are kept, so a second call, such as the destructor's after an explicit one,
  // does no harm.
  void przywrocRok() {
    qv::DaneHosta().rokKsiegowy = rok_;
    qv::DaneHosta().katalogDanych = katalog_;
  }
  int zapamietanyRok() const { return rok_; }

 private:
  int rok_;
  std::optional<std::filesystem::path> katalog_;
};

// The company of another year loaded for one question, and the booking year's company loaded
// again afterwards. przywroc() ends it on the normal path and lets a failure to reload reach
// the caller; an error that ends it early still puts year, folder and company back.
class PrzelaczenieFirmy {
 public:
  PrzelaczenieFirmy() = default;
  PrzelaczenieFirmy(const PrzelaczenieFirmy&) = delete;
  PrzelaczenieFirmy& operator=(const PrzelaczenieFirmy&) = delete;
  void przelacz(int rok, const std::filesystem::path& katalog) {
    // Year and folder must be set before the company is chosen, because the choice is made for the
    // year they name.
    rok_.ustaw(rok, katalog);
    // Set before loading, so that a load that throws half way still makes the destructor load the
    // booking year's company again.
    przelaczona_ = true;
    HostST().wybierzTaFirme();
  }
  void przywroc() {
    rok_.przywrocRok();
    if (!przelaczona_) return;
    // Cleared before the reload: if that throws, the destructor does not try it a second time.
    przelaczona_ = false;
    HostST().wybierzTaFirme();
  }
  ~PrzelaczenieFirmy() {
    // An exception must not leave a destructor, as it could end the process during unwinding; the
    // failure is only traced here.
    try {
      przywroc();
    } catch (const std::exception& e) {
      qv::DIAGNOSTYKA().trace("Nie można ponownie wczytać danych firmy roku księgowego: " + std::string(e.what()));
    }
  }

 private:
  ZmianaRoku rok_;
  bool przelaczona_ = false;
};

// Selects which documents change the initial value: Pelna takes increases and corrections,
// Rozliczona the same but with regard to ROZLICZ, ZLikwidacja also subtracts "LT" documents.
enum class Rodzina { Pelna, Rozliczona, ZLikwidacja };

// Starts from wartPocz and applies the documents of each year from that of dataZak up to the
// booking year, or from 2000 when the date is empty. With wartPocz 1000, an "MT" of 200 and an
// "LT" of 1200, Pelna gives 1200 and ZLikwidacja 0. An empty inventory number gives zero.
Liczba wartoscPoczatkowa(const std::string& nrInw, const Liczba& wartPocz, const Data& dataZak, Rodzina r) {
  if (qv::Pusty(nrInw)) return Liczba();
  // The symbol test of this family is containment ("M" counts as "MT"), as stored documents
  // have always been read here.
  auto w = [](const std::string& s, std::string_view lista) { return !s.empty() && lista.find(s) != lista.npos; };
  Liczba wartosc = wartPocz;
  const int od = dataZak.pusta() ? 2000 : dataZak.rok();
  for (int rok = od; rok <= rokKsiegowy(); ++rok) {
    if (!qv::XQL("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", rok, nrInw)) continue;
    while (qv::XQLNEXT()) {
      // The first unsettled document ends the reading of its year only; the query is still closed
      // and the next year read.
      if (r == Rodzina::Rozliczona && !logiczne("ROZLICZ")) break;
      const std::string s = symbol("DOKUMENT");
      if (w(s, "MT"))
        wartosc += liczba("WARTOSC");
      else if (w(s, "PK"))
        wartosc += liczba("ZM_WINWEN");
      else if (r == Rodzina::ZLikwidacja && w(s, "LT"))
        wartosc -= liczba("WARTOSC");
    }
    qv::XQLCLOSE();
  }
  // Corrections and disposals can outweigh the rest, but callers never get a negative value.
  return std::max(wartosc, Liczba());
}

// Falls back to 100 percent when the asset has no record in that year or its KUP flag is off.
Liczba procentKUP(const std::string& nrInw, int rok) {
  Liczba procent(100);
  if (qv::XQL("FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", rok, nrInw)) {
    if (logiczne("KUP")) procent = liczba("KUP_PROC");
    qv::XQLCLOSE();
  }
  return procent;
}

// Rounds only when a percentage below 100 applies: 333.33 at 75 gives 249.9975, so 250.00. From
// 100 upwards the amount comes back untouched.
Liczba czescKUP(const Liczba& kwota, const Liczba& procent) {
  return procent < Liczba(100) ? qv::ZAOKRAGLIJ(kwota * procent / Liczba(100), 2) : kwota;
}

// Only traces, and only with diagnostics on; execution goes on, so the caller has to handle the
// bad value itself.
void asercja(const std::string& tekst) {
  if (qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace("assert: " + tekst);
}

// Turns a refused write into a run-time error, so that a calculation cannot go on with its result
// partly stored unnoticed.
void zapiszPole(const char* nazwa, const Wartosc& w) {
  if (!qv::ZAPISZPOLE(nazwa, w)) qv::RAISEERROR(std::string("Nie można zapisać pola ") + nazwa + " środka trwałego.");
}

// The one-off write-offs of the year booked for every de minimis asset taken into use in it.
Liczba sumaDeMinimisRoku(int rok) {
  Liczba suma;
  qv::KontekstZbioru kontekst;
  if (!kontekst.otworz("SRODKI")) return suma;
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
    // Assets without the flag, without a date, or taken into use in another year do not count
    // towards this year's limit.
    if (!logiczne("PIECDZIES") || data("DATA_PRZ").pusta() || data("DATA_PRZ").rok() != rok) continue;
    // Taken before the query, since inside it the field helpers read AMORTYZ.
    const std::string nr = tekst("NR_INWEN");
    if (!qv::XQL("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", rok, nr)) continue;
    while (qv::XQLNEXT()) suma += liczba("WARTOSC");
    qv::XQLCLOSE();
  }
  return suma;
}

// One month's write-off. Only the call that books it (the caller's, and for a quarter or a
// year the call of its last month) runs the closing steps; the monthly calls it sums compute
// only, or the December adjustment and the clamps would be applied twice.
WynikPrzeliczenia przeliczMiesiac(const ArgumentyPrzeliczenia& a, bool ksieguje) {
  const int rok = a.rok.value_or(rokKsiegowy());
  const int mies = a.miesiac.value_or(qv::DaneHosta().miesiacKsiegowy);
  bool zapisz = a.zapisz;
  // These asset fields are copied now because the document loop below needs them while DOKUMENT is
  // the table being read.
  const std::string nrInw = tekst("NR_INWEN");
  int metoda = calkowita("AMORTYZ");
  const bool piecdzies = logiczne("PIECDZIES"), sto = logiczne("STO");
  const Liczba wart50 = liczba("WART_50"), wart100 = liczba("WART_100");
  const std::string czest = tekst("CZEST_O");
  const Liczba miesOA = liczba("MIES_OA");
  const Data dataPrz = data("DATA_PRZ");
  Liczba ulepszenieDM, ulepszenie100, odpis, zmWamort, zmWumorz;
  const Data dataOdpisu = qv::OSTATNIDZIENMIESIACA(Data::utworz(rok, mies, 1));
  const Liczba limit = DurazodAmortyzacji::limitDeMinimis(rok);
  const Data dLik = a.likwidacji ? *a.likwidacji : data("DATA_LIK");
  // Zero stands for no disposal in the calculated year: a date in May 2024 gives 5 for 2024 and 0
  // for 2025.
  const int miesLik = !dLik.pusta() && dLik.rok() == rok ? dLik.miesiac() : 0;

  Liczba sumaDM = a.sumaDeMinimis.value_or(Liczba());
  // Walks the whole register, so it is done only for a de minimis asset and only if the caller
  // brought no sum.
  if (piecdzies && !a.sumaDeMinimis) sumaDM = sumaDeMinimisRoku(rok);

  // Other years may be calculated, as the forecast does, but not stored.
  if (zapisz && rok != rokKsiegowy()) qv::RAISEERROR("Nie można dokonać przeliczenia dla innego roku księgowego.");

  if (zapisz && qv::XQL("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", rok, nrInw)) {
    while (qv::XQLNEXT()) {
      const Data dd = data("DATA_DOK");
      // Year and month as one number, 202403 for March 2024. When calculating 202402 that document
      // is left for later; an undated one has 0 and passes.
      const int okres = dd.pusta() ? 0 : dd.rok() * 100 + dd.miesiac();
      // Skipping settled documents makes each correction count once, however often the month is
      // recalculated.
      if (logiczne("ROZLICZ") || okres > rok * 100 + mies) continue;
      bool rozlicz = true;
      const std::string s = symbol("DOKUMENT");
      const bool tenSamRok = !dataPrz.pusta() && !dd.pusta() && dd.rok() == dataPrz.rok();
      if (s == "MT") {
        if (piecdzies && tenSamRok) {
          // An improvement is settled only if it fits under the limit: with 180000 used and a
          // limit of 200000, one of 30000 stays open.
          if (sumaDM + liczba("WARTOSC") <= limit)
            ulepszenieDM += liczba("WARTOSC");
          else
            rozlicz = false;
        } else if (sto && tenSamRok) {
          ulepszenie100 += liczba("WARTOSC");
        } else if (!dd.pusta() && dd.rok() == rok && dd.miesiac() == mies) {
          rozlicz = false;  // counts from the next month
        }
      }
      if (s == "PK") {
        // The two changes go separate ways: ZM_WUMORZ raises the accumulated depreciation,
        // ZM_WAMORT is added to the returned write-off.
        zmWumorz += liczba("ZM_WUMORZ");
        zmWamort += liczba("ZM_WAMORT");
      }
      if (rozlicz) {
        // The record has to be locked for the write. A failure raises an error rather than leaving
        // the document open while its amounts are already counted.
        if (!qv::FORCERECLOCK()) qv::RAISEERROR("Nie można zablokować dokumentu środka trwałego " + nrInw + ".");
        bool ok = qv::ZAPISZPOLE("ROZLICZ", true);
        // Unlocked before the outcome is checked, so the error below does not leave the record
        // locked.
        qv::RECUNLOCK();
        if (!ok) qv::RAISEERROR("Nie można rozliczyć dokumentu środka trwałego " + nrInw + ".");
      }
    }
    qv::XQLCLOSE();
  }

  // Must come after the settling loop, because documents settled there already belong to this
  // value.
  const Liczba wartPocz = DurazodAmortyzacji::WartoscPoczatkowaRozliczona(nrInw, liczba("WART_POCZ"), data("DATA_ZAK"));
  // A forecast passes the remaining value itself, as the record still holds the state of the last
  // stored month.
  Liczba doUmorzenia = a.doUmorzenia ? *a.doUmorzenia
                                     : DurazodAmortyzacji::WartoscInwentarzowaRozliczona(
                                           nrInw, liczba("WART_POCZ"), liczba("UMORZENIE"), data("DATA_ZAK"));
  const Liczba umorzenieDo = liczba("UMORZENIE") + zmWumorz;

  const int liczbaMies = DurazodAmortyzacji::liczbaMiesiecy();
  const std::string sezon = tekst("SEZON");
  const bool sezonowy = std::count(sezon.begin(), sezon.end(), 'T') > 0;

  Liczba miesieczna = miesOA, roczna;
  if (metoda == 1) {
    // Yearly amount from value, rate and coefficient: 10000 at 20 with coefficient 1 gives
    // 2000.00, and over twelve months 166.67 each. The twelve rounded parts make 2000.04, a
    // difference settled in December. Methods other than 1 keep MIES_OA as the monthly amount.
    const Liczba stawka = wartPocz * liczba("ST_AMORT") * liczba("WSKAZNIK") / Liczba(100);
    miesieczna = qv::ZAOKRAGLIJ(stawka / Liczba(liczbaMies), 2);
    roczna = qv::ZAOKRAGLIJ(stawka, 2);
  }

  bool zawieszona = false;
  const bool wMiesiacu = !dataPrz.pusta() && dataPrz.rok() == rok && dataPrz.miesiac() == mies;
  // Only the first letter counts, and an empty field is treated as monthly.
  const std::string czestosc = czest.empty() ? " " : czest.substr(0, 1);

  // With czestotliwosc false the month is calculated on its own; the quarterly and yearly branch
  // relies on this for its parts.
  if (!a.czestotliwosc || czestosc == "M" || czestosc == " ") {
    const std::string okresTekst = czteryCyfry(rok) + dwieCyfry(mies);
    const std::string namor(qv::Obetnij(tekst("MIES_NAMOR")));
    // The first matching case wins, so the order matters: a blocked asset or suspended company
    // comes before any one-off write-off, and those come before the regular methods. One-off cases
    // set metoda to 3, which also keeps them out of the December adjustment.
    if (logiczne("BRAK_AMO")) {
      odpis = Liczba();
    } else if (DurazodAmortyzacji::CzyFirmaZawieszona(rok, mies)) {
      odpis = Liczba();
      zawieszona = true;
    } else if (logiczne("TRZY") && wMiesiacu) {
      odpis = qv::ZAOKRAGLIJ(wartPocz * Liczba::zMantysy(3, 1), 2);
      metoda = 3;
    } else if (piecdzies && wMiesiacu) {
      odpis = wart50 + ulepszenieDM;
      metoda = 3;
    } else if (piecdzies && !ulepszenieDM.zero()) {
      odpis = ulepszenieDM;
      metoda = 3;
    } else if (sto && wMiesiacu) {
      odpis = wart100 + ulepszenie100;
      metoda = 3;
    } else if (sto && !ulepszenie100.zero()) {
      odpis = ulepszenie100;
      metoda = 3;
    } else if (logiczne("PROPORCJA") && wMiesiacu) {
      // Months left in the year, counting the month of taking into use only when that was its
      // first day: 1 April gives 9, 15 April gives 8. For 12000 at 10 percent the tripled rate
      // then yields 2700.00 or 2400.00.
      const int n = dataPrz.dzien() == 1 ? 13 - dataPrz.miesiac() : 12 - dataPrz.miesiac();
      odpis = qv::ZAOKRAGLIJ(wartPocz * (liczba("ST_AMORT") / Liczba(100)) * Liczba(3) * Liczba(n) / Liczba(12), 2);
      metoda = 3;
    } else if (namor > okresTekst) {
      // Depreciation resumes only in a later month, for example "202407" when calculating
      // "202405": nothing is written off and the record stays as it is.
      odpis = Liczba();
      zapisz = false;
    } else if (metoda == 3) {
      // A single write-off takes the whole initial value in the month of taking into use; in other
      // months it takes whatever is still left.
      odpis = wMiesiacu ? wartPocz : (doUmorzenia > Liczba() ? doUmorzenia : Liczba());
    } else if (metoda == 1 || metoda == 2) {
      // An asset with a one-off write-off gets no regular one in that year up to and including the
      // month of taking into use. Off-season months give zero too, as do months beyond the end of
      // a short SEZON text. Otherwise the amount is capped by the remainder: 150.00 left against
      // 200.00 a month gives 150.00.
      const bool jednorazowy = piecdzies || sto || logiczne("TRZY") || logiczne("PROPORCJA");
      if (jednorazowy && !dataPrz.pusta() && dataPrz.rok() == rok && dataPrz.miesiac() >= mies)
        odpis = Liczba();
      else if (wMiesiacu)
        odpis = Liczba();
      else if (sezonowy && (mies > static_cast<int>(sezon.size()) || sezon[static_cast<std::size_t>(mies - 1)] != 'T'))
        odpis = Liczba();
      else
        odpis = doUmorzenia < miesieczna ? doUmorzenia : miesieczna;
    } else {
      // For an unknown method nothing is written off and nothing stored.
      odpis = Liczba();
      zapisz = false;
    }
  } else if (czestosc == "K" || czestosc == "R") {
    bool ksiegowany;
    int od;
    if (czestosc == "K") {
      // A quarter is booked in its last month, or early in the month of disposal. With a disposal
      // in May, May books April and May, and June books nothing.
      ksiegowany = ((miesLik == 0 || mies < miesLik) && mies % 3 == 0) || (miesLik != 0 && mies == miesLik);
      // First month of the quarter: for 5 it is 5 - 4 % 3 = 4.
      od = mies - (mies - 1) % 3;
    } else {
      // A year is booked in December, or in the month of disposal, and always summed from January.
      ksiegowany = (miesLik == 0 && mies == 12) || (miesLik != 0 && mies == miesLik);
      od = 1;
    }
    if (ksiegowany)
      for (int m = od; m <= mies; ++m) {
        ArgumentyPrzeliczenia w;
        w.rok = rok;
        w.miesiac = m;
        w.zapisz = a.zapisz;
        // Keeps the inner call in the monthly branch; otherwise it would split the period again.
        w.czestotliwosc = false;
        // Each part is worked out from the record's own remainder, so the sum may exceed it; the
        // limit further down cuts it back.
        odpis += przeliczMiesiac(w, false).odpis;
      }
  } else {
    asercja("Nieprawidłowa częstotliwość odpisu dla " + nrInw);
    odpis = Liczba();
    zapisz = false;
  }

  if (!ksieguje) return {odpis + zmWamort, umorzenieDo, metoda, sumaDM, zawieszona};

  // A non-empty ST_AMNBAL switches off both the December adjustment and the absorbing of a small
  // remainder.
  const bool wyrownanie = qv::Pusty(HostST().ST_AMNBAL);
  if (wyrownanie && mies == 12 && metoda == 1 &&
      (!logiczne("BRAK_AMO") || DurazodAmortyzacji::WartoscOdpisowAmortyzacyjnychWRoku(nrInw) > Liczba()) &&
      odpis >= Liczba()) {
    // Splits "202403" into 2024 and 3; a text without a month part gives month 0. The adjustment
    // is made only if depreciation had resumed by this month.
    const std::string namor = tekst("MIES_NAMOR");
    const int namorRok = static_cast<int>(qv::WartoscLiczbowa(namor.substr(0, std::min<std::size_t>(4, namor.size())))
                                              .naInt64());
    const int namorMies =
        namor.size() > 4 ? static_cast<int>(qv::WartoscLiczbowa(namor.substr(4, 2)).naInt64()) : 0;
    if (qv::Pusty(namor) || namorRok < rokKsiegowy() || (namorRok == rokKsiegowy() && namorMies <= mies))
      odpis += roczna - miesieczna * Liczba(DurazodAmortyzacji::liczbaMiesiecy());
  }
  // The December adjustment can be negative, hence the lower bound; the upper bound keeps the net
  // value from falling below zero.
  if (odpis <= Liczba()) odpis = Liczba();
  if (odpis > doUmorzenia) odpis = doUmorzenia;
  if (piecdzies && !dataPrz.pusta() && dataPrz.rok() == rok) {
    // In the year of taking into use only the free part of the limit may be written off: with
    // 190000 used of 200000, 25000 is cut to 10000. If the limit is already used up, the result is
    // zero.
    if (sumaDM + odpis > limit) odpis = std::max(limit - sumaDM, Liczba());
    sumaDM += odpis;
  }
  doUmorzenia -= odpis;
  // A remainder under 1 is taken along now, so no further month is needed for it: 200.00 with 0.60
  // left becomes 200.60.
  if (wyrownanie && odpis > Liczba() && doUmorzenia > Liczba() && doUmorzenia < Liczba(1)) {
    odpis += doUmorzenia;
    doUmorzenia = Liczba();
  }
  if (zapisz) {
    // The caller that asks for storing holds the record's lock.
    zapiszPole("WART_INWEN", doUmorzenia);
    // Includes the corrections settled above, which would otherwise be lost, as their documents
    // will not be read again.
    zapiszPole("UMORZENIE", umorzenieDo + odpis);
    // The end of the calculated month; the forecast starts from this date.
    zapiszPole("DATA_OAM", dataOdpisu);
  }
  return {odpis + zmWamort, umorzenieDo, metoda, sumaDM, zawieszona};
}

std::string slownie(int rok, int miesiac) {
  // Clamping keeps the index between 0 and 11 even for month 0 or 13.
  return HostST().MiesiacE[static_cast<std::size_t>(std::clamp(miesiac, 1, 12) - 1)] + " " + std::to_string(rok);
}

// A date or text brings its own year; rokWe, or the booking year, serves only a plain month
// number. An empty date or a month of zero or less gives an empty text.
std::string numerycznie(const MiesiacAmortyzacji& x, std::optional<int> rokWe, int dodaj) {
  int rok = rokWe.value_or(rokKsiegowy()), mies = 0;
  if (auto d = std::get_if<Data>(&x)) {
    if (d->pusta()) return "";
    rok = d->rok();
    mies = d->miesiac();
  } else if (auto t = std::get_if<std::string>(&x)) {
    rok = static_cast<int>(qv::WartoscLiczbowa(t->substr(0, std::min<std::size_t>(4, t->size()))).naInt64());
    mies = t->size() > 4 ? static_cast<int>(qv::WartoscLiczbowa(t->substr(4, 2)).naInt64()) : 0;
  } else if (auto n = std::get_if<int>(&x)) {
    mies = *n;
  } else {
    return "";
  }
  if (mies <= 0) return "";
  mies += dodaj;
  // Carries into the next year: "202412" plus one is month 13, so "202501".
  while (mies > 12) {
    ++rok;
    mies -= 12;
  }
  return czteryCyfry(rok) + dwieCyfry(mies);
}

}  // namespace

std::string DurazodAmortyzacji::tabela(int rok, std::optional<int> miesiac, const std::string& t) {
  // An unknown name is only traced; the path is still built.
  if (t != "SRODKI" && t != "AMORTYZ" && t != "DOKUMENT") asercja("Nieprawidłowa tabela " + t);
  std::filesystem::path p = qv::DaneHosta().katalogRoku(rok);
  // Month 0 means the same as no month. Month 3 leads to the folder "ST-03".
  if (miesiac && *miesiac != 0) p /= "ST-" + dwieCyfry(*miesiac);
  return (p / t).string();
}

Liczba DurazodAmortyzacji::WartoscPoczatkowaPelna(const std::string& nr, const Liczba& w, const Data& d) {
  return wartoscPoczatkowa(nr, w, d, Rodzina::Pelna);
}
Liczba DurazodAmortyzacji::WartoscPoczatkowaRozliczona(const std::string& nr, const Liczba& w, const Data& d) {
  return wartoscPoczatkowa(nr, w, d, Rodzina::Rozliczona);
}
Liczba DurazodAmortyzacji::WartoscPoczatkowa(const std::string& nr, const Liczba& w, const Data& d) {
  return wartoscPoczatkowa(nr, w, d, Rodzina::ZLikwidacja);
}
// Counts disposals, so a fully disposed asset comes out at zero; the variant for settled documents
// below ignores them.
Liczba DurazodAmortyzacji::WartoscInwentarzowa(const std::string& nr, const Liczba& w, const Liczba& u, const Data& d) {
  return std::max(WartoscPoczatkowa(nr, w, d) - u, Liczba());
}
Liczba DurazodAmortyzacji::WartoscInwentarzowaRozliczona(const std::string& nr, const Liczba& w, const Liczba& u,
                                                         const Data& d) {
  return std::max(WartoscPoczatkowaRozliczona(nr, w, d) - u, Liczba());
}

std::optional<Liczba> DurazodAmortyzacji::WartoscInwentarzowaSrodkaTrwalego(const std::string& nrInw,
                                                                            const std::string& miesiac) {
  const int rok = static_cast<int>(qv::WartoscLiczbowa(miesiac.substr(0, std::min<std::size_t>(4, miesiac.size())))
                                       .naInt64());
  const int mies = miesiac.size() > 4 ? static_cast<int>(qv::WartoscLiczbowa(miesiac.substr(4, 2)).naInt64()) : 0;
  const std::filesystem::path katalog = qv::DaneHosta().katalogRoku(rok) / ("ST-" + dwieCyfry(mies));
  // The register file of the default engine ("SRODKI.dbf"), letter case of the names ignored.
  if (!qv::DaneHosta().znajdzTabele((katalog / "SRODKI").string())) return std::nullopt;
  std::optional<Liczba> wynik;
  // The switch also moves the upper end of the document years, since the value calculation reads
  // up to the booking year. Every return below restores it.
  ZmianaRoku zmiana;
  zmiana.ustaw(rok, katalog);
  qv::KontekstZbioru kontekst;
  if (!kontekst.otworz((katalog / "SRODKI").string())) return std::nullopt;
  // Both sides are trimmed so that padding does not prevent a match. The loop runs to the end, so
  // with duplicates the last record counts.
  const std::string szukany(qv::Obetnij(nrInw));
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP())
    if (qv::Obetnij(tekst("NR_INWEN")) == szukany)
      wynik = WartoscInwentarzowa(tekst("NR_INWEN"), liczba("WART_POCZ"), liczba("UMORZENIE"), data("DATA_ZAK"));
  return wynik;
}

int DurazodAmortyzacji::OstatniMiesiacAmortyzacji() {
  // The latest booked month: what the table's first index order ends with.
  qv::KontekstZbioru kontekst;
  if (!kontekst.otworz("AMORTYZ")) return 0;
  int najpozniej = -1, miesiac = 0;
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
    // Comparing year and month together puts 202402 after 202312, so the answer is 2, not 12. An
    // empty or unopened table gives 0.
    const int klucz = calkowita("ROK") * 100 + calkowita("MSC_AMO");
    if (klucz >= najpozniej) {
      najpozniej = klucz;
      miesiac = calkowita("MSC_AMO");
    }
  }
  return miesiac;
}

bool DurazodAmortyzacji::BylaAmortyzacja() {
  qv::KontekstZbioru kontekst;
  if (!kontekst.otworz("SRODKI")) return false;
  // One asset with a depreciation date is enough; the write-off records themselves are not
  // consulted.
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP())
    if (!data("DATA_OAM").pusta()) return true;
  return false;
}

bool DurazodAmortyzacji::BylaAmortyzacjaDlaSrodka(const std::string& nrInw) {
  return qv::XQLEXISTS("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", rokKsiegowy(), nrInw);
}

Liczba DurazodAmortyzacji::WartoscOdpisowAmortyzacyjnychWRoku(const std::string& nrInw, std::optional<int> rokWe,
                                                              bool kup) {
  const int rok = rokWe.value_or(rokKsiegowy());
  // Looked up once, before the query on AMORTYZ; the share is then rounded for each record, not
  // for the total.
  const Liczba procent = kup ? procentKUP(nrInw, rok) : Liczba(100);
  Liczba suma;
  if (qv::XQL("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", rok, nrInw)) {
    while (qv::XQLNEXT()) suma += kup ? czescKUP(liczba("WARTOSC"), procent) : liczba("WARTOSC");
    qv::XQLCLOSE();
  }
  return suma;
}

Liczba DurazodAmortyzacji::WartoscOdpisowAmortyzacyjnychDoRokuWlacznie(const std::string& nrInw,
                                                                       std::optional<int> rokWe, bool kup) {
  const int rok = rokWe.value_or(rokKsiegowy());
  // Without a record or a date of taking into use only the requested year is summed.
  int pierwszy = rok;
  if (qv::XQL("FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", rok, nrInw)) {
    if (!data("DATA_PRZ").pusta()) pierwszy = data("DATA_PRZ").rok();
    qv::XQLCLOSE();
  }
  Liczba suma, bilansOtwarcia;
  // Going backwards lets an earlier year's "OT" or "BO" replace a later one, so opening balances
  // are not added up. With a "BO" of 3000 in 2022 and write-offs of 1200 in 2022 and 2023, the
  // result up to 2023 is 5400.
  for (int r = rok; r >= pierwszy; --r) {
    suma += WartoscOdpisowAmortyzacyjnychWRoku(nrInw, r, kup);
    if (!qv::XQL("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", r, nrInw)) continue;
    while (qv::XQLNEXT()) {
      const std::string s = symbol("DOKUMENT");
      if (s == "OT") {
        bilansOtwarcia = Liczba();
      } else if (s == "BO") {
        // Results nest: the percentage's own query leaves this one where it stands.
        bilansOtwarcia = kup ? czescKUP(liczba("UMORZENIE"), procentKUP(nrInw, r)) : liczba("UMORZENIE");
      }
    }
    qv::XQLCLOSE();
  }
  return suma + bilansOtwarcia;
}

// Runs the closing steps even without storing, so forecasts include the same adjustments and
// limits as a booking.
WynikPrzeliczenia DurazodAmortyzacji::przelicz(const ArgumentyPrzeliczenia& a) { return przeliczMiesiac(a, true); }

std::string DurazodAmortyzacji::SlownyMiesiacAmortyzacji(const std::string& m) {
  const int mies = m.size() > 4 ? static_cast<int>(qv::WartoscLiczbowa(m.substr(4, 2)).naInt64()) : 0;
  return HostST().MiesiacE[static_cast<std::size_t>(std::clamp(mies, 1, 12) - 1)] + " " +
         std::string(qv::Obetnij(m.substr(0, std::min<std::size_t>(4, m.size()))));
}

std::string DurazodAmortyzacji::NumerycznyMiesiacAmortyzacji(const MiesiacAmortyzacji& m, std::optional<int> rok) {
  return numerycznie(m, rok, 0);
}
std::string DurazodAmortyzacji::NastepnyNumerycznyMiesiacAmortyzacji(const MiesiacAmortyzacji& m,
                                                                     std::optional<int> rok) {
  return numerycznie(m, rok, 1);
}

int DurazodAmortyzacji::liczbaMiesiecy() {
  // The result is never zero, so dividing the yearly amount by it is always possible: six 'T'
  // marks give 6, none at all gives 12.
  if (logiczne("SEZONR")) return 12;
  const std::string sezon = tekst("SEZON").substr(0, 12);
  const int n = static_cast<int>(std::count(sezon.begin(), sezon.end(), 'T'));
  return n == 0 ? 12 : n;
}

Liczba DurazodAmortyzacji::limitDeMinimis(std::optional<int> rok) {
  // Stays in force as the limit when WSST has no record for the year.
  Liczba limit(999999999);
  if (qv::XQL("FROM WSST WHERE ROK={1}", rok.value_or(rokKsiegowy()))) {
    limit = liczba("LIMITDM");
    qv::XQLCLOSE();
  }
  return limit;
}

std::string DurazodAmortyzacji::dataZakonczeniaAmortyzacji() {
  const Data dLik = data("DATA_LIK");
  if (!dLik.pusta()) return slownie(dLik.rok(), dLik.miesiac());
  int rok = rokKsiegowy(), mies = 1;
  const Data dOam = data("DATA_OAM");
  const std::string namor = tekst("MIES_NAMOR");
  // The starting point is the last depreciated month, else the resumption month if it lies in the
  // booking year, else January.
  if (!dOam.pusta()) {
    rok = dOam.rok();
    mies = dOam.miesiac();
  } else if (namor.size() >= 6 && qv::WartoscLiczbowa(namor.substr(0, 4)) == Liczba(rokKsiegowy())) {
    mies = static_cast<int>(qv::WartoscLiczbowa(namor.substr(4, 2)).naInt64());
  }
  const std::string nrInw = tekst("NR_INWEN");
  Liczba wartosc = WartoscInwentarzowa(nrInw, liczba("WART_POCZ"), liczba("UMORZENIE"), data("DATA_ZAK"));
  if (qv::ZAOKRAGLIJ(wartosc, 2) <= Liczba()) {
    // Written off: the last month that booked a write-off.
    const Data dataPrz = data("DATA_PRZ");
    // Goes back month by month until a non-zero write-off is found, but not beyond the month of
    // taking into use.
    while (!dataPrz.pusta() && dataPrz < Data::utworz(rok, mies, 1)) {
      Liczba w;
      if (qv::XQL("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2} AND NR_INWEN={3}", rok, mies, nrInw)) {
        w = liczba("WARTOSC");
        qv::XQLCLOSE();
      }
      if (!w.zero()) break;
      if (--mies < 1) {
        mies = 12;
        --rok;
      }
    }
    return slownie(rok, mies);
  }
  if (logiczne("BRAK_AMO")) return "";
  auto nastepny = [&] {
    if (++mies > 12) {
      mies = 1;
      ++rok;
    }
  };
  nastepny();
  // At most 120 months are simulated, each starting from the remainder of the one before. With
  // January as the last month and 450.00 left at 200.00 a month, April is the answer. The two
  // counters stop the loop after 14 months in a row that are suspended or without a write-off.
  int zostalo = 120, bezOdpisu = 0, zawieszonych = 0;
  while (qv::ZAOKRAGLIJ(wartosc, 2) > Liczba() && bezOdpisu <= 13 && zawieszonych <= 13 && zostalo > 0) {
    ArgumentyPrzeliczenia a;
    a.rok = rok;
    a.miesiac = mies;
    a.doUmorzenia = wartosc;
    const WynikPrzeliczenia w = przelicz(a);
    if (w.zawieszona) {
      ++zawieszonych;
      // A suspended month says nothing about the asset itself, so it restarts the count of months
      // without a write-off.
      bezOdpisu = 0;
    } else {
      zawieszonych = 0;
      bezOdpisu = qv::ZAOKRAGLIJ(w.odpis, 2).zero() ? bezOdpisu + 1 : 0;
    }
    wartosc = qv::ZAOKRAGLIJ(wartosc - w.odpis, 2);
    // Moves on only while something is left, so year and month stay on the one that finished the
    // asset.
    if (qv::ZAOKRAGLIJ(wartosc, 2) > Liczba()) nastepny();
    --zostalo;
  }
  if (zawieszonych > 13) return "";
  if (zostalo <= 0) return kWiecejNizDziesiecLat;
  return slownie(rok, mies);
}

bool DurazodAmortyzacji::CzyFirmaZawieszona(int rok, int miesiac) {
  // Accepts months counted back across a year: month 0 of 2024 becomes December 2023.
  while (miesiac < 1) {
    --rok;
    miesiac += 12;
  }
  const int biezacy = rokKsiegowy();
  if (rok == biezacy) return HostST().zawieszona(miesiac);
  PrzelaczenieFirmy przelaczenie;
  bool odpowiedz = false;
  const bool wDol = rok > biezacy;
  // If the year has no folder, the search moves towards the booking year and takes the nearest
  // month there. With booking year 2024 and March 2026 asked, it tries 2026, then December 2025,
  // then December 2024; from an earlier year it continues with January.
  while (wDol ? rok >= biezacy : rok <= biezacy) {
    if (rok == biezacy) {
      odpowiedz = HostST().zawieszona(miesiac);
      break;
    }
    const std::filesystem::path katalog = qv::DaneHosta().katalogRoku(rok);
    std::error_code ec;
    // The error code overload treats an unreadable path as absent instead of throwing.
    if (std::filesystem::is_directory(katalog, ec)) {
      przelaczenie.przelacz(rok, katalog);
      odpowiedz = HostST().zawieszona(miesiac);
      break;
    }
    if (wDol) {
      miesiac = 12;
      --rok;
    } else {
      miesiac = 1;
      ++rok;
    }
  }
  przelaczenie.przywroc();
  return odpowiedz;
}

std::string DurazodAmortyzacji::CzestotliwoscOdpisu(const std::optional<std::string>& c) {
  // Without an argument the current asset's CZEST_O is used; an unknown code is returned
  // unchanged.
  const std::string kod = c ? *c : tekst("CZEST_O");
  if (kod == "M" || kod == " ") return "miesięczna";
  if (kod == "K") return "kwartalna";
  if (kod == "R") return "roczna";
  return kod;
}

}  // namespace vivevodo
