// The VAT correction periods, the year's revenue, and the closed and suspended periods of the
// accounting documents.

#include <string>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/accounting/RozliczenieKwartalne.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/DaneRoczne.h"
#include "platform/core/Diagnostyka.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using namespace rekord;

namespace {

// The text is put together only while diagnostics are on, so a normal run does not pay for
// formatting the date.
void slad(std::string_view etykieta, const Data& d) {
  if (qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace(std::string(etykieta) + tekstDaty(d));
}

// The first day of the document's VAT month on one side; empty when the host gives none.
Data dataVat(char strona) {
  // Without the host's VAT period function the answer is an empty date, and both callers then
  // treat that side as neither closed nor suspended.
  if (!Host().EwidencjaVatOkres) {
    qv::DIAGNOSTYKA().trace("Brak klasy EwidencjaVat: okres VAT dokumentu nie jest sprawdzany");
    return Data();
  }
  // A month outside 1 to 12 also gives an empty date. Year 2024 with month 3 gives 1 March 2024.
  auto [rok, miesiac] = Host().EwidencjaVatOkres(strona);
  if (miesiac < 1 || miesiac > 12) return Data();
  return Data::utworz(rok, miesiac, 1);
}

// The empty date is ruled out first because the month indexes the flags: March reads element 2.
// The flags are applied to the booking year only, so a date in another year is not suspended.
bool zawieszony(const Data& d) {
  return !d.pusta() && d.rok() == qv::DaneHosta().rokKsiegowy && firma().ZAWIESZONA[d.miesiac() - 1];
}

}  // namespace

// ---- VAT correction periods

Data DurazodKsiegowe::dataNaPotrzebyVIxDO() {
  // The delivery date decides; the sale date stands in only when DATA_DOST is empty.
  Data d = data("DATA_DOST");
  return d.pusta() ? data("DATA_SPRZ") : d;
}

// True when the delivery month differs from the VAT month; the day plays no part. A delivery on 30
// January 2024 with VAT month 2 of 2024 is a correction.
bool DurazodKsiegowe::korektaVIIDO() {
  Data d = dataNaPotrzebyVIxDO();
  return d.miesiac() != calkowita("MIES_VAT_D") || d.rok() != calkowita("ROK_VAT_D");
}
int DurazodKsiegowe::korektaVIIDOrok() { return dataNaPotrzebyVIxDO().rok(); }
int DurazodKsiegowe::korektaVIIDOmiesiac() { return dataNaPotrzebyVIxDO().miesiac(); }

// The same test by quarter: a January delivery with VAT month March of the same year gives false
// here, though korektaVIIDO gives true. The year is compared too, since quarter numbers repeat
// each year.
bool DurazodKsiegowe::korektaVIUDO() {
  Data d = dataNaPotrzebyVIxDO();
  return RozliczenieKwartalne::Kwartal(d.miesiac()) != RozliczenieKwartalne::Kwartal(calkowita("MIES_VAT_D")) ||
         d.rok() != calkowita("ROK_VAT_D");
}
int DurazodKsiegowe::korektaVIUDOrok() { return dataNaPotrzebyVIxDO().rok(); }
int DurazodKsiegowe::korektaVIUDOkwartal() { return RozliczenieKwartalne::Kwartal(dataNaPotrzebyVIxDO().miesiac()); }

std::optional<Liczba> DurazodKsiegowe::przychodRoku(int rok, bool opcja1, bool opcja2) {
  const std::string poczatek = "Nie można obliczyć kwoty przychodu za rok " + std::to_string(rok);
  bool jest = false;
  for (int r : DaneRoczne::dostepneLata()) jest = jest || r == rok;
  if (!jest) {
    qv::NIEPOWODZENIE(poczatek + ". Brak wprowadzonych danych.");
    return std::nullopt;
  }
  if (!qv::XQL("FROM FIRMA WHERE ROK={1}", rok)) {
    qv::NIEPOWODZENIE(poczatek + ". Nie można odnaleźć roku.");
    return std::nullopt;
  }
  // The flag is read while the FIRMA row is still open; it decides below which of the two host
  // calculations answers.
  bool ryczaltRoku = logiczna("RYCZALT");
  qv::XQLCLOSE();
  // The revenue itself is the host's registers' to compute; without them there is no answer.
  if (ryczaltRoku) {
    if (!Host().EwidencjaPrzychodowPrzychodZaOkres) {
      qv::NIEPOWODZENIE(poczatek + ". Ewidencja przychodów nie jest dostępna w tym programie.");
      return std::nullopt;
    }
    return Host().EwidencjaPrzychodowPrzychodZaOkres(qv::PIERWSZYDZIENROKU(rok), qv::OSTATNIDZIENROKU(rok), 0, opcja1,
                                                     opcja2);
  }
  if (!Host().DochodRocznyPrzychod) {
    qv::NIEPOWODZENIE(poczatek + ". Obliczenie dochodu rocznego nie jest dostępne w tym programie.");
    return std::nullopt;
  }
  return Host().DochodRocznyPrzychod(rok);
}

// ---- closed and suspended periods

bool DurazodKsiegowe::dotyczyOkresuZamknietego() {
  // No company settings or an empty closing date means that nothing is closed.
  if (!Host().oUstawieniaFirmy || Host().oUstawieniaFirmy->ZAMK_DATA.pusta()) return false;
  Data zamkniete = Host().oUstawieniaFirmy->ZAMK_DATA;
  Data ksiegowania = dataKsiegowania();
  // The closing date itself counts as closed: with 31 March, a booking on 31 March is closed and
  // one on 1 April is not.
  if (zamkniete >= ksiegowania) {
    slad("Data księgowania ", ksiegowania);
    return true;
  }
  // A document with REJESTR 0 is judged by its booking date alone; the others are also checked by
  // their VAT months, input side first.
  if (calkowita("REJESTR") == 0) return false;
  if (Data z = dataVat('Z'); !z.pusta() && zamkniete >= z) {
    slad("Data VAT naliczony ", z);
    return true;
  }
  if (Data s = dataVat('S'); !s.pusta() && zamkniete >= s) {
    slad("Data VAT należny ", s);
    return true;
  }
  return false;
}

bool DurazodKsiegowe::dotyczyOkresuZawieszonego() {
  bool jakikolwiek = false;
  // With no suspended month in the year the method ends here, before the booking date is worked
  // out.
  for (bool m : firma().ZAWIESZONA) jakikolwiek = jakikolwiek || m;
  if (!jakikolwiek) return false;
  Data ksiegowania = dataKsiegowania();
  if (zawieszony(ksiegowania)) {
    slad("Data księgowania ", ksiegowania);
    return true;
  }
  if (calkowita("REJESTR") == 0) return false;
  if (Data z = dataVat('Z'); zawieszony(z)) {
    slad("Data VAT naliczony ", z);
    return true;
  }
  if (Data s = dataVat('S'); zawieszony(s)) {
    slad("Data VAT należny ", s);
    return true;
  }
  return false;
}

}  // namespace vivevodo
