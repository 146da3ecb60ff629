#pragma once
// The data model of PIT-39, the return on income from the paid sale of real estate and
// property rights (form code "PIT39", type 18), and its calculation. Positions are the
// official numbers of PIT-39 (12):
//   1        identifier: kind (0 NIP, 1 PESEL), NIP, PESEL        page 1 fields 1..3
//   2, 3     reference number and status of the sent e-declaration   4, 5
//   4        the tax year (mirrors the set's year)                    6
//   5        tax office                                               7
//   6        purpose (1 return, 2 correction)                         8
//            sub-fields 2..10: the nine lines of the ORD-ZU justification, in the data only
//   7        kind of correction, two tick boxes                       9, 10
//   8..19    surname, first name, birth date, the nine address items  11..22
//   20..24   C: revenue, costs, depreciation, income, loss            23..27
//            20 and 21 sub-fields 2, 3: the lines "W kraju" and "Za granicą (z PIT/ZG)"
//   25..29   D: exempt income, base, tax at 19 %, tax paid abroad, tax due   28..32
//            28 sub-fields 2..6: the lines of the foreign-tax sheet (kind 1), kept only;
//            7, 8 (declared last): the credit typed while the filer had no PIT/ZG copy, and
//            "1" while the copies' credit stands in 28
//   30..34   E: the flat-rate taxes and the tax to pay            page 2 fields 1..5
//            30 sub-fields 2, 3 and 31 sub-fields 2..13: the foreign-income sheets 97, 99
//   35..46   F: the art. 44 ust. 1b tax by month                      6..17
//   47       G: income under art. 45 ust. 3c                          18
//   48..51   H: the 1.5 % request (KRS, amount, purpose, consent)     19..22
//            49 sub-field 2: the amount the user typed
//   52       I: supplementary information                             23
//   53       J: the number of PIT/ZG attachments                      24
//   54       the taxpayer's signature: no sub-field, holds nothing
//   55       the person signing for the taxpayer                      25

#include <string_view>

#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"

namespace qv {

class FormularzDane;

inline constexpr std::string_view kKodPit39 = "PIT39";
inline constexpr int kTypPit39 = 18;
inline constexpr int kPozycjiPit39 = 55;
inline constexpr int kStronPit39 = 2;
// The variant of the official PIT-39 form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPit39 = 12;
inline constexpr int kPozycjaCeluPit39 = 6;
// The kinds of the PIT-39 detail sheets: the revenue and costs of section C (2), opened from
// page 1 fields 23 and 24, and the foreign-tax sheet of position 28 (1), which no field opens.
inline constexpr int kSumatorDochoduPit39 = 2;
inline constexpr int kSumatorPodatkuPit39 = 1;
// The PIT/ZG selector of PIT-39.
inline constexpr int kWyborPitZGPit39 = 4;
// The credit for tax paid abroad (art. 30e ust. 8), the share taken of the income of 23: from
// the filer's PIT/ZG copies of PIT-39, or typed while there is none. It keeps its grosze; only
// the tax due after it (29) is rounded to whole złoty.
inline constexpr KredytWLiniach kKredytPit39{
    28, kKodPit39, {.dochod = 2, .lacznie = 3, .zaplacony = 4, .limit = 5, .kwota = 6}, 2,
    WpisaneKredytu{.kwota = 7, .zKopii = 8}};

// Declares the 55 positions in the order the stored format relies on.
void InicjalizujFormularzDanePIT39(FormularzDane& oFD);

// nPoz, nSub: the position and sub-field just changed (0: the whole form); lLicz false in
// expert mode (the identification, the purpose and the typed 1.5 % request are kept, nothing
// is computed or checked). The form data must belong to a return set: a run-time error else.
void ObliczFormularzDanePIT39(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

}  // namespace qv
