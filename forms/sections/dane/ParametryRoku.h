#pragma once
// The rates and limits of the tax year that the calculations apply, each once: a new tax year
// changes them here (docs/nowy-rok.md). The income-tax scale has its own header
// (SkalaPodatkowa.h). Amounts are whole zloty or exact decimal texts, read into the decimal
// type where they are used, so that no form depends on the order statics are made in.

#include <array>
#include <string>
#include <string_view>

namespace qv {

struct ParametryRoku {
  // The one limit of the exempt revenues of the young, of returning residents, of parents of
  // four and more children and of working seniors, per person, over all returns of the year.
  static constexpr int kLimitPrzychodowZwolnionych = 85528;
  // The health contribution the linear-rate return deducts, at most.
  static constexpr int kLimitSkladkiZdrowotnejLiniowo = 12900;
  // The income limits of the relief for one child (income less the social contributions): a
  // taxpayer not married, spouses together (married all year), a single parent.
  static constexpr int kLimitJednegoDziecka = 56000;
  static constexpr int kLimitJednegoDzieckaMalzonkowie = 112000;
  static constexpr int kLimitJednegoDzieckaSamotnyRodzic = 112000;
  // The share of the tax a taxpayer may pass to a public-benefit organisation, in percent.
  static constexpr std::string_view kProcentOPP = "1.5";
  // The internet relief, per person, at most.
  static constexpr std::string_view kLimitInternetu = "760";
  // The solidarity levy: the income above the threshold, at the rate.
  static constexpr int kProgDaniny = 1000000;
  static constexpr std::string_view kStawkaDaniny = "0.04";
  // The business reliefs the statute caps: the prototype relief (art. 26ga) at this share of
  // the year's business income, the expansion relief (art. 26gb) at this amount a year.
  static constexpr std::string_view kUdzialUlgiNaPrototypDochodu = "0.10";
  static constexpr int kLimitUlgiNaEkspansje = 1000000;
  // The flat rate of business income, of capital gains and of the sale of real estate.
  static constexpr int kStawkaLiniowaProcent = 19;
  static constexpr std::string_view kStawkaLiniowa = "0.19";
  // The rate of the qualified income from intellectual property.
  static constexpr std::string_view kStawkaIP = "0.05";
  // The lump-sum rates of recorded revenue, in tenths of a percent, in the return's column order.
  static constexpr std::array<int, 12> kStawkiRyczaltuPromile{20, 30, 55, 85, 85, 100, 120, 125, 125, 140, 150, 170};
  // Private rental is taxed at the lower rental rate up to this revenue of one return, at the
  // higher one above it (one threshold too when one spouse taxes the couple's whole revenue).
  static constexpr int kProgNajmuPrywatnego = 100000;

  // A whole-zloty amount as the messages write it: thousands apart by a space ("1 000").
  static std::string Zlote(int kwota);
};

}  // namespace qv
