#pragma once
// The data model of one PIT-36 return: its 558 official positions with their sub-fields
// (page fields, summing-sheet lines, values held in the data only).
//
// Positions are the official "poz." numbers; within a position the sub-fields are numbered
// from 1 in the order declared here. Both are part of the set file's stored format. The
// shape depends on the set's filing mode when the data are made: a joint return has the
// spouse's lines on 209, 211, 294, 300, 422 and 424 (PrzebudujWgSposobuRozliczenia of the
// form data gives an existing PIT-36 the shape of a new filing mode).

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/sections/dane/RachunekZwrotu.h"

namespace qv {

// The variant of the official PIT-36 form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPit36 = 32;

class FormularzDane;

inline constexpr std::string_view kKodPit36 = "PIT36";
inline constexpr int kTypPit36 = 1;
inline constexpr int kStronPit36 = 10;
inline constexpr int kPozycjiPit36 = 558;
// The refund account: whose it is, the bank's country, the currency, the number and BIC.
inline constexpr PozycjeRachunkuZwrotu kRachunekZwrotuPit36{536, 537, 538, 539};
// The spouse's income table lies this many positions after the taxpayer's; the spouse's
// sheet types this many after the taxpayer's.
inline constexpr int kPrzesuniecieMalzonkaPit36 = 62;
inline constexpr int kPrzesuniecieSumatoraMalzonkaPit36 = 40;
// Lines declared for every income-row sheet and for the contributions sheet.
inline constexpr int kLiniiSumatoraPit36 = 10;
// Fields of each page, in the order the page builders make them.
inline constexpr std::array<int, kStronPit36> kPolNaStroniePit36{40, 42, 78, 69, 46, 31, 113, 59, 64, 9};

// One income row of section E that has a detail sheet: the taxpayer's first position and the
// number of columns (consecutive positions). Row k is sheet type 10 + k (the taxpayer's) and
// 50 + k (the spouse's).
struct WierszSumatoraPit36 {
  int kolumn;
  int pierwsza;
};
inline constexpr std::array<WierszSumatoraPit36, 16> kWierszeSumatorowPit36{{
    {5, 77}, {2, 82}, {3, 84}, {1, 91}, {1, 97}, {5, 98}, {2, 103}, {5, 105},
    {2, 110}, {4, 112}, {4, 116}, {4, 120}, {5, 124}, {1, 129}, {1, 131}, {1, 133}}};

// Summing-sheet types of PIT-36 other than the income rows.
inline constexpr int kSumatorKredytuPit36 = 1;     // foreign-tax credit, 299 / 300
inline constexpr int kSumatorZagranicaPit36 = 2;   // foreign income raising the rate, 293 / 294
inline constexpr int kSumatorSkladekPit36 = 3;     // social-security contributions, 208 / 209
inline constexpr int kSumatorDochoduPit36 = 5;     // lines of 210 / 211 (no sheet shows them)
inline constexpr int kSumatorTekstuPit36 = 7;      // the loss sources of 205
inline constexpr int kSumatorDoliczenPit36 = 8;    // additions to the advances, 419

// The positions each person holds of a joint return, pair by pair: the taxpayer's and the
// spouse's of the same line (sections C and D, the income table, the PIT/M amounts, the losses,
// contributions and deductions of sections F to H, the foreign income and tax, the PIT/O
// deductions from tax, the tables of advances, the child relief, the lump-sum taxes of section
// N and the monthly amounts of sections O to Q). A person's own return holds that person's
// figures in the taxpayer's positions; changing the filing mode moves them between the two by
// this table.
inline std::vector<std::pair<int, int>> KolumnyOsobPit36() {
  std::vector<std::pair<int, int>> k;
  for (int p = 36; p <= 56; p += 2) k.emplace_back(p, p + 1);
  for (int p = 59; p <= 75; p += 2) k.emplace_back(p, p + 1);
  for (int p = 77; p <= 138; ++p) k.emplace_back(p, p + kPrzesuniecieMalzonkaPit36);
  for (int p = 201; p <= 203; p += 2) k.emplace_back(p, p + 1);
  for (int p = 206; p <= 290; p += 2) k.emplace_back(p, p + 1);
  for (int p : {293, 299, 302}) k.emplace_back(p, p + 1);
  for (int p = 310; p <= 361; ++p) k.emplace_back(p, p + 52);
  for (int p : {414, 416}) k.emplace_back(p, p + 1);
  for (int p = 421; p <= 431; p += 2) k.emplace_back(p, p + 1);
  for (int o : {437, 461, 485})
    for (int p = o; p < o + 12; ++p) k.emplace_back(p, p + 12);
  return k;
}

// Lines whose two persons' values are two sub-values of one position: the year of the
// exemption of section C (58), the sources of the losses (205, the two lines of its sheet) and
// the Large Family Card (540).
struct PodpoleOsob {
  int pozycja;
  int podatnika;
  int malzonka;
};
inline constexpr std::array<PodpoleOsob, 3> kPodpolaOsobPit36{{{58, 1, 2}, {205, 2, 3}, {540, 1, 2}}};

// Declares the model on new form data; FormularzDane's constructor calls it through the module
// table for the code "PIT36".
void InicjalizujFormularzDanePIT36(FormularzDane& oFD);

}  // namespace qv
