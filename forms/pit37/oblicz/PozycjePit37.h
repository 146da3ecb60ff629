#pragma once
// The data model of one PIT-37 return: its 171 official positions with their sub-fields
// (page fields, summing-sheet lines, hidden values) and the hooks of the form module.
//
// Positions are the official "poz." numbers; within a position the sub-fields are numbered
// from 1 in the order declared here. Both are part of the set file's stored format.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/sections/dane/RachunekZwrotu.h"

namespace qv {

// The variant of the official PIT-37 form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPit37 = 31;

class FormularzDane;

inline constexpr std::string_view kKodPit37 = "PIT37";
inline constexpr int kTypPit37 = 2;
inline constexpr int kStronPit37 = 5;
inline constexpr int kPozycjiPit37 = 171;
// The refund account: whose it is, the bank's country, the currency, the number and BIC.
inline constexpr PozycjeRachunkuZwrotu kRachunekZwrotuPit37{162, 163, 164, 165};
// The spouse's income table lies this many positions after the taxpayer's.
inline constexpr int kPrzesuniecieMalzonka = 37;
// Lines declared for every detail sheet, whatever the sheets show.
inline constexpr int kLiniiSumatora = 10;

// One income row of section E that has a detail sheet: its first position (taxpayer) and its
// sheet columns. Row r is sheet type 10 + r (taxpayer) and 20 + r (spouse).
struct WierszSumatoraPit37 {
  int pierwsza;
  int kolumn;
};
inline constexpr std::array<WierszSumatoraPit37, 7> kWierszeSumatorowPit37{{
    {52, 5}, {57, 2}, {59, 3}, {62, 5}, {69, 5}, {74, 2}, {76, 5}}};
// Row 6 holds, after its five sheet columns, the four positions 81 to 84 whose lines no
// sheet shows.
inline constexpr int kOstatniaWiersza6 = 84;

// The positions each person holds of a joint return, pair by pair: the taxpayer's and the
// spouse's of the same line (section D's reliefs, section E's income table, the
// contributions, the PIT/O deductions from income and from tax, the contributions the
// child-relief refund is held to). A person's own return holds
// that person's figures in the taxpayer's positions; changing the filing mode moves them
// between the two by this table.
inline std::vector<std::pair<int, int>> KolumnyOsobPit37() {
  std::vector<std::pair<int, int>> k;
  for (int p = 34; p <= 50; p += 2) k.emplace_back(p, p + 1);
  for (int p = 52; p <= 88; ++p) k.emplace_back(p, p + kPrzesuniecieMalzonka);
  for (int p : {126, 128, 137, 144}) k.emplace_back(p, p + 1);
  return k;
}

// The Large Family Card: sub-value 1 the taxpayer's box, 2 the spouse's.
inline constexpr int kKartaDuzejRodzinyPit37 = 166;

// A PIT-37's taxpayer positions and the PIT-36 taxpayer positions of the same line, pair by
// pair: section D's reliefs (the boxes and the exempt revenues, not their total), the income
// table row by row (employment 52 to 58 as 77 to 83, pensions 59 to 61 as 84 to 86, activity
// performed personally 62 to 68 as 98 to 104, copyright 69 to 75 as 105 to 111, other sources
// 76 to 80 as 124 to 128 with the internships and the maternity allowance as 131 to 134, the
// totals 85 to 88 as 135 to 138), the contributions, the PIT/O deductions from income and
// from tax, and the contributions the child-relief refund is held to. A PIT-37 brought into a
// joint PIT-36 when the filing mode changes moves by this table (into PIT-36's spouse column,
// KolumnyOsobPit36); every PIT-37 line has its place on PIT-36, not every PIT-36 line on
// PIT-37.
inline std::vector<std::pair<int, int>> PozycjePit37WPit36() {
  std::vector<std::pair<int, int>> k;
  for (int i = 0; i < 8; ++i) k.emplace_back(34 + 2 * i, 59 + 2 * i);
  const auto ciag = [&k](int od37, int od36, int ile) {
    for (int i = 0; i < ile; ++i) k.emplace_back(od37 + i, od36 + i);
  };
  ciag(52, 77, 7);
  ciag(59, 84, 3);
  ciag(62, 98, 7);
  ciag(69, 105, 7);
  ciag(76, 124, 5);
  ciag(81, 131, 4);
  ciag(85, 135, 4);
  for (auto [a, b] : {std::pair{126, 208}, {128, 212}, {137, 302}, {144, 414}}) k.emplace_back(a, b);
  return k;
}

// Declares the model on new form data and installs the hooks; FormularzDane's constructor
// calls it through the module table for the code "PIT37".
void InicjalizujFormularzDanePIT37(FormularzDane& oFD);

// Puts PIT-37 into the module table; a second call does nothing.

}  // namespace qv
