/*
 * Walks the year's DOKUMENT table once and adds up one partner's share of the revenue by rate, by
 * period and by exemption code, together with the flat-rate tax of each period. wczytaj has to run
 * before the getters mean anything, and only once per object, because it adds to the sums without
 * clearing them. The getters are plain lookups that give zero for a combination that never
 * occurred.
 */
#include "import/EwidencjaPrzychodowSumy.h"

#include "import/FirmaZQ.h"
#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/StawkiRyczaltu.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"

namespace qv::import {

namespace {

// Storing and looking up both go through this key, so a rate is matched by its two-decimal text
// and not by how the caller's number was made.
std::string klucz(const Liczba& stawka) { return ZAOKRAGLIJ(stawka, 2).tekst(2); }

int calkowita(const char* pole) {
  if (!ISFIELDVAR(pole)) return 0;
  return static_cast<int>(POLE(pole).value_or(Wartosc()).jakoLiczba().naInt64());
}

}  // namespace

// `ryczalt_` takes its size from the member, as the parameter has been moved from by then;
// `okresy_` must therefore stay declared before `ryczalt_` in the class.
EwidencjaPrzychodowSumy::EwidencjaPrzychodowSumy(std::array<Liczba, 12> udzialy, std::vector<OkresRyczaltu> okresy)
    : udzialy_(udzialy), okresy_(std::move(okresy)), ryczalt_(okresy_.size()) {}

bool EwidencjaPrzychodowSumy::wczytaj(std::string* blad) {
  vivevodo::ListaStawek stawki;
  vivevodo::POBIERZSTAWKI(stawki);
  const auto plik = DaneHosta().katalogRoku(kRokImportu) / "DOKUMENT";
  if (OTWORZZBIOR(plik.string()) < 0) {
    if (blad) *blad = "Błąd otwierania ewidencji przychodów.";
    return false;
  }
  // Tax is gathered unrounded over all records and rounded to whole units once, after the loop;
  // rounding per record would let small differences pile up.
  std::vector<Liczba> podatek(okresy_.size());
  for (DBGOTOP(); !DBEOF(); DBSKIP()) {
    if (vivevodo::DurazodKsiegowe::rokKsiegowania() != kRokImportu) continue;
    const int m = vivevodo::DurazodKsiegowe::miesiacKsiegowania();
    if (m < 1 || m > 12) continue;
    const Liczba udzial = udzialy_[m - 1] / Liczba(100);
    // Such a record feeds only the two adjustment sums; the `continue` keeps it out of the revenue
    // and the tax.
    if (POLE("ZLY_DLUG").value_or(Wartosc()).jakoLogiczna()) {
      zwiekszajace_ += ZAOKRAGLIJ(vivevodo::DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod() * udzial, 2);
      zmniejszajace_ += ZAOKRAGLIJ(vivevodo::DurazodKsiegowe::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod() * udzial, 2);
      continue;
    }
    const bool najem = calkowita("NAJEM_TYP") == 1;
    const int kod = calkowita("ZW_ART21");
    // Finds the first period ending in or after month m, so the periods must be in ascending
    // order. With ends 3, 6, 9 and 12, May gives index 1, stored as period 2. A month past the
    // last end gets the number after the last period and adds no tax.
    std::size_t okres = 0;
    while (okres < okresy_.size() && okresy_[okres].doMiesiaca < m) ++okres;
    for (int miejsce = 1; miejsce <= 9; ++miejsce) {
      const Liczba& stawka = stawki[miejsce - 1];
      if (stawka.zero()) continue;
      // The share is applied and rounded for each record and rate, so the totals are sums of
      // rounded amounts.
      const Liczba kwota = ZAOKRAGLIJ(
          vivevodo::DurazodKsiegowe::wartoscKsiegowa({.kolumna = vivevodo::STAWKARYCZALTUCOMBODOBAZA(miejsce)}) * udzial, 2);
      if (kwota.zero()) continue;
      przychod_[{klucz(stawka), najem}] += kwota;
      przychodOkresu_[{klucz(stawka), static_cast<int>(okres) + 1}] += kwota;
      // Revenue under these codes is already in the sums above but goes to the exemptions instead
      // of the tax base. Otherwise 1000 at a rate of 8.5 adds 85 to the period's tax.
      if (kod == 152 || kod == 153 || kod == 154) zwolnienia_[kod] += kwota;
      else if (okres < podatek.size()) podatek[okres] += kwota * stawka / Liczba(100);
    }
  }
  ZAMKNIJZBIOR();
  for (std::size_t k = 0; k < podatek.size(); ++k) ryczalt_[k] = ZAOKRAGLIJ(podatek[k], 0);
  return true;
}

Liczba EwidencjaPrzychodowSumy::razemPrzychodDoRozliczeniaRocznego(const Liczba& stawka, bool najem) const {
  auto it = przychod_.find({klucz(stawka), najem});
  return it == przychod_.end() ? Liczba() : it->second;
}

Liczba EwidencjaPrzychodowSumy::razemPrzychod(const Liczba& stawka, int k) const {
  auto it = przychodOkresu_.find({klucz(stawka), k});
  return it == przychodOkresu_.end() ? Liczba() : it->second;
}

Liczba EwidencjaPrzychodowSumy::zwolnieniaZPrzychodu(int kod) const {
  auto it = zwolnienia_.find(kod);
  return it == zwolnienia_.end() ? Liczba() : it->second;
}

// Periods count from 1, as in razemPrzychod; a number outside the list gives zero instead of
// reading past the vector.
Liczba EwidencjaPrzychodowSumy::razemRyczalt(int k) const {
  return k >= 1 && k <= static_cast<int>(ryczalt_.size()) ? ryczalt_[k - 1] : Liczba();
}

}  // namespace qv::import
