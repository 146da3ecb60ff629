#pragma once
// The sums of the company's lump-sum revenue register of the tax year for one partner, read
// from the document table DOKUMENT of the year folder: the revenue of the year at each rate
// (own business and private rental apart), the revenue exempted under art. 21 ust. 1 pkt 152,
// 153 and 154 (the record's ZW_ART21), the lump sum of each settlement period, and the bad
// debts that raise or lower revenue. Each record counts with the partner's share of its
// booking month. The company must be current (UstawFirmeBiezaca) before it is read.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv::import {

// One settlement period of the register: the months it covers, from 1.
struct OkresRyczaltu {
  int odMiesiaca = 1;
  int doMiesiaca = 1;
};

class EwidencjaPrzychodowSumy {
 public:
  EwidencjaPrzychodowSumy(std::array<Liczba, 12> udzialy, std::vector<OkresRyczaltu> okresy);
  // False (and the reason) when the rates or the register cannot be read.
  bool wczytaj(std::string* blad = nullptr);

  Liczba razemPrzychodDoRozliczeniaRocznego(const Liczba& stawka, bool najemPrywatny = false) const;
  // The revenue at the rate booked in period k (from 1), private rental included.
  Liczba razemPrzychod(const Liczba& stawka, int k) const;
  Liczba zwolnieniaZPrzychodu(int kod) const;
  // The lump sum of period k (from 1), in whole złoty as it is paid.
  Liczba razemRyczalt(int k) const;
  Liczba zleDlugiZwiekszajace() const { return zwiekszajace_; }
  Liczba zleDlugiZmniejszajace() const { return zmniejszajace_; }

 private:
  std::array<Liczba, 12> udzialy_;
  std::vector<OkresRyczaltu> okresy_;
  std::map<std::pair<std::string, bool>, Liczba> przychod_;  // by rate text, private rental
  std::map<std::pair<std::string, int>, Liczba> przychodOkresu_;  // by rate text, period
  std::map<int, Liczba> zwolnienia_;
  std::vector<Liczba> ryczalt_;
  Liczba zwiekszajace_, zmniejszajace_;
};

}  // namespace qv::import
