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
// contributions, the PIT/O deductions from income and from tax). A person's own return holds
// that person's figures in the taxpayer's positions; changing the filing mode moves them
// between the two by this table.
inline std::vector<std::pair<int, int>> KolumnyOsobPit37() {
  std::vector<std::pair<int, int>> k;
  for (int p = 34; p <= 50; p += 2) k.emplace_back(p, p + 1);
  for (int p = 52; p <= 88; ++p) k.emplace_back(p, p + kPrzesuniecieMalzonka);
  for (int p : {126, 128, 137}) k.emplace_back(p, p + 1);
  return k;
}

// Declares the model on new form data and installs the hooks; FormularzDane's constructor
// calls it through the module table for the code "PIT37".
void InicjalizujFormularzDanePIT37(FormularzDane& oFD);

// Puts PIT-37 into the module table; a second call does nothing.

}  // namespace qv
