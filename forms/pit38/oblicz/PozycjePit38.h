#pragma once
// The data model of PIT-38, the return of capital income (form code "PIT38", type 13), and its
// calculation. Positions are the official numbers of PIT-38 (18); within a position the
// sub-fields are numbered from 1 in the order declared (PozycjePit38.cpp), which the set file
// stores, so the order may not change:
//   page 1  1 (kind, NIP, PESEL), 2..6, 7 (two boxes), 8..35        fields 1..38
//   page 2  36..69                                                   fields 1..34
//   page 3  70..74, 75 (IBAN, SWIFT), 76..78                         fields 1..10
// Held in the data only: 6.2..10 the ORD-ZU justification, 22.2..4 and 23.2..4 the lines of
// the other-income sheet (kind 2: from PIT-8C, abroad from PIT/ZG, other), 34.2..6 the lines of
// the foreign-tax sheet (kind 1), 46.2..3 and 47.2..13 the lines of the foreign lump-sum
// sheets (kinds 97 and 99), 67.2 the 1.5 % amount as the user asked for it, 44.2 "1" while 44
// holds the tax paid abroad that PIT/ZG carries, 34.7 the credit typed while the filer had no
// PIT/ZG copy and 34.8 "1" while the copies' credit stands in 34, 36.2 and 37.2 the user's part
// of part E's revenue and costs beside the copies' virtual currencies, 36.3 and 37.3 the whole
// last written (appended after 34.8).

#include <string_view>

#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/RachunekZwrotu.h"

namespace qv {

class FormularzDane;

inline constexpr std::string_view kKodPit38 = "PIT38";
inline constexpr int kTypPit38 = 13;
inline constexpr int kPozycjiPit38 = 78;
// The refund account: whose it is, the bank's country, the currency, the number and BIC.
inline constexpr PozycjeRachunkuZwrotu kRachunekZwrotuPit38{0, 73, 74, 75};
inline constexpr int kStronPit38 = 3;
inline constexpr int kWariantPit38 = 18;
// The purpose of filing, which also carries the ORD-ZU lines.
inline constexpr int kPozycjaCeluPit38 = 6;
// The kinds of the two sheets of PIT-38's own.
inline constexpr int kSumatorPodatkuZagranicaPit38 = 1;
inline constexpr int kSumatorInnychPrzychodowPit38 = 2;
// The rates positions 32 and 42 may hold: the return's 19 %, or a lower one of a double
// taxation treaty.
inline constexpr int kStawkaMaksPit38 = ParametryRoku::kStawkaLiniowaProcent;
// Section D's credit for tax paid abroad (art. 30b ust. 5a), the share taken of the income of
// 28: from the filer's PIT/ZG copies of PIT-38, or typed while there is none.
inline constexpr KredytWLiniach kKredytPit38{
    34, kKodPit38, {.dochod = 2, .lacznie = 3, .zaplacony = 4, .limit = 5, .kwota = 6}, 2,
    WpisaneKredytu{.kwota = 7, .zKopii = 8}};

// Declares the 78 positions; FormularzDane's constructor calls it through the module table.
void InicjalizujFormularzDanePIT38(FormularzDane& oFD);

// nPoz, nSub: the position and sub-field just changed (0: the whole form); lNieEkspert false
// in expert mode (the identification and the purpose are kept, nothing is computed). The form
// data must belong to a return set (FormularzZestawienie): a run-time error else.
void ObliczFormularzDanePIT38(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert);

}  // namespace qv

#include <string>
#include <vector>

namespace qv {

// The return's rates that keep its e-declaration from being made: a rate (32, 42) left empty
// while its base (31, 41) holds an amount gives a tax of 0, a rate above 19 % is refused by
// the schema. One text per rate, naming its position; empty when both are right.
std::vector<std::string> BrakiStawekPit38(const FormularzDane& oFD);

}  // namespace qv
