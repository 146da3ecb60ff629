#pragma once
// The data model of the lump-sum return PIT-28 (273 official positions) and of its partnership
// attachment PIT-28/B (66 positions, two partnerships per copy), with the hooks of the two
// form modules.
//
// Positions are the official "poz." numbers; within a position the sub-fields are numbered
// from 1 in the order declared here. Both are part of the set file's stored format.

#include <array>
#include <string_view>

#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/RachunekZwrotu.h"

namespace qv {

// The variant of the official PIT-28 form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPit28 = 27;
// The same of its attachment PIT-28/B.
inline constexpr int kWariantPit28B = 20;

class FormularzDane;

inline constexpr std::string_view kKodPit28 = "PIT28";
inline constexpr std::string_view kKodPit28B = "PIT28B";
inline constexpr int kTypPit28 = 8;
inline constexpr int kTypPit28B = 10;
inline constexpr int kStronPit28B = 2;
inline constexpr int kPozycjiPit28 = 273;
// The refund account: whose it is, the bank's country, the currency, the number and BIC.
inline constexpr PozycjeRachunkuZwrotu kRachunekZwrotuPit28{0, 269, 270, 271};
inline constexpr int kPozycjiPit28B = 66;

// The fields of the nine pages of PIT-28 that have any (page 10 holds explanations only).
inline constexpr std::array<int, 9> kPolPit28{28, 71, 22, 25, 15, 24, 23, 33, 36};
inline constexpr std::array<int, 2> kPolPit28B{70, 37};

// The exempt business revenue of section C may not exceed this, summed over the three reliefs
// (and over the other returns that show such revenue).
inline constexpr int kLimitZwolnienPit28 = ParametryRoku::kLimitPrzychodowZwolnionych;

// The twelve lump-sum rate columns of PIT-28, in the order of every per-rate block, in tenths
// of a per cent (2 %, 3 %, 5.5 %, 8.5 % rental, 8.5 %, 10 %, 12 %, 12.5 % rental, 12.5 %, 14 %,
// 15 %, 17 %).
inline constexpr std::array<int, 12> kStawkiPit28 = ParametryRoku::kStawkiRyczaltuPromile;
// Whether column i (1..12) is private rental (4 and 8), which takes no part in the shares.
inline constexpr bool NajemPrywatny(int kolumna) { return kolumna == 4 || kolumna == 8; }
// Whether column i is a business column (rows 1 and 2): every column but 1, 4 and 8.
inline constexpr bool KolumnaDzialalnosci(int kolumna) { return kolumna != 1 && !NajemPrywatny(kolumna); }

// PIT-28's row 6 (revenue determined under art. 17) has hidden sub-field 2 in positions 65 to
// 73: the amount carried there from the PIT-28/B copies, kept apart from what the user typed.
inline constexpr int kSubPrzeniesioneArt17 = 2;

void InicjalizujFormularzDanePIT28(FormularzDane& oFD);
void InicjalizujFormularzDanePIT28B(FormularzDane& oFD);

}  // namespace qv
