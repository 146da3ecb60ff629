#pragma once
// The data model of one PIT-36L return: its 195 official positions with their sub-fields.
//
// Positions are the official "poz." numbers; within a position the sub-fields are numbered
// from 1 in the order declared here, and both are part of the set file's stored format. Every
// page field shows one sub-field: page 1 fields 1-7 positions 1-7, field 8 position 7.2,
// fields 9-28 positions 8-27; page 2 positions 28-58, page 3 59-78, page 4 79-146; page 5
// positions 147-191 as fields 1-45, position 192 as fields 46 and 47 (account, SWIFT), 193-195
// as 48-50. Page 6 (the explanations) has no field.
//
// Sub-fields that no page shows: 6.2-6.10 the ORD-ZU justification; 77.2-77.6 the five rows
// of the foreign-tax credit sheet; 139.2-3 and 140.2-13 the foreign-income sheets; 173.2 the
// 1.5 % amount as typed; 28.2 the additions to revenue of its sheet; 28.3 the additions
// already counted in a typed revenue.

#include <array>
#include <string_view>

#include "forms/sections/dane/RachunekZwrotu.h"

namespace qv {

// The variant of the official PIT-36L form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPit36L = 21;

class FormularzDane;

inline constexpr std::string_view kKodPit36L = "PIT36L";
inline constexpr int kTypPit36L = 12;
inline constexpr int kStronPit36L = 6;
inline constexpr int kPozycjiPit36L = 195;
// The refund account: whose it is, the bank's country, the currency, the number and BIC.
inline constexpr PozycjeRachunkuZwrotu kRachunekZwrotuPit36L{0, 190, 191, 192};
inline constexpr std::array<int, kStronPit36L> kPolNaStroniePit36L{28, 31, 20, 68, 50, 0};

// The form's own summing sheets (the foreign-income sheets are the shared kinds 97 and 99).
inline constexpr int kSumatorKredytuPit36L = 1;   // tax paid abroad, position 77
inline constexpr int kSumatorDoliczenPit36L = 8;  // additions to revenue, position 28

// The PIT/ZG selector of PIT-36L's copies.
inline constexpr int kWyborPitZGPit36L = 2;

// Declares the model on new form data; FormularzDane's constructor calls it through the module
// table for the code "PIT36L".
void InicjalizujFormularzDanePIT36L(FormularzDane& oFD);

}  // namespace qv
