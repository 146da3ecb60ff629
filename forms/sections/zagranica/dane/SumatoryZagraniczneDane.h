#pragma once
// The four foreign-income summing sheets as the form data hold them: PitX2 (kind 99, the
// lump-sum tax of art. 30a on revenue abroad and the credit of the limited tax paid there),
// PitX2_98 (98, the credit against the tax on capital income of art. 30b), PitX1 (97, the
// lump-sum tax no payer withheld) and DochodZagranica (96, revenue and costs of one PIT/ZG
// income). A sheet keeps its input field k in sub-field k + 1 of the main position P and
// writes its results into sub-field 1 of P and of positions a fixed step S from it. The
// sheets on screen are forms/sections/zagranica/SumatoryZagraniczne.h.
//
// What a main return that uses a sheet does:
//  - its data model appends the sheet's inputs to P right after P's page field:
//    DodajPolaSumatoraZagranicznego(fd, P, kind). As this year's forms have them: PIT-36 423
//    and 424 (99, 424 only in a joint return), 421 and 422 (97, likewise); PIT-36L 140 (99)
//    and 139 (97); PIT-38 47 (99) and 46 (97); PIT-39 31 (99) and 30 (97); PIT/ZG 27, 29, 31
//    and 33 (96). PIT-38 (18) has no position for the results of the 98 sheet (its 35 is the
//    tax due, 36 and 37 the virtual-currency revenue and costs), so it does not declare one;
//  - the page field that opens a sheet carries the kind (CPole::sumator);
//  - its row's ZarejestrujSumatory names the sheets it uses, with P, S and the page change
//    handler their closing runs (ZarejestrujSumatoryZagraniczne in SumatoryZagraniczne.h);
//  - its calculation takes the lump-sum tax left after the credit, in whole złoty, with
//    PodatekPoOdliczeniuPitX2 (PIT-36 427 and 428, PIT-36L 142).
//
// A sheet never writes a sub-field or a position the target does not declare: the stores
// below refuse a target whose data do not hold what the sheet keeps and fills.

#include <string>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

inline constexpr int kSumatorPitX2 = 99;
inline constexpr int kSumatorPitX2_98 = 98;
inline constexpr int kSumatorPitX1 = 97;
inline constexpr int kSumatorDochodZagranica = 96;

// Whether a summing-sheet kind is one of the four.
inline bool SumatorZagraniczny(int rodzaj) { return rodzaj >= kSumatorDochodZagranica && rodzaj <= kSumatorPitX2; }
// The input fields of a sheet (12, 6, 2, 2); 0 for another kind.
int PolSumatoraZagranicznego(int rodzaj);

// Appends the sheet's input sub-fields to position `pozycja` (2 decimals, bound to the kind),
// numbered 1, 2 ... as the sheet's fields. They belong to no page (page 0), so that looking a
// page field up by its page and number never finds one of them in place of the field shown.
void DodajPolaSumatoraZagranicznego(FormularzDane& fd, int pozycja, int rodzaj);

// The sheets' decimal and limit functions: to 2 decimals, to whole złoty (half away from zero
// both), the smaller of two amounts.
Liczba PITX2ZAOKRAGLIJ(const Liczba& x);
Liczba PITX2ZAOKRAGLIJDOZLOTOWKI(const Liczba& x);
Liczba PITX2LIMITUJ(const Liczba& a, const Liczba& b);
// 19 % of an amount, to the grosz: the lump-sum tax on the revenue of art. 30a ust. 1 pkt 4-5
// earned abroad, and the limit of the tax paid abroad that is credited on a limited part of a
// revenue (the sheets show it in their limit fields and their stores credit up to it).
Liczba Podatek19PitX2(const Liczba& kwota);
// 19 % of the revenue of art. 30a ust. 1 pkt 1-3 earned abroad, rounded up to full grosze as
// the ordinance has it for that tax (and the sheet's note tells the user).
Liczba PodatekPitX2Pkt1do3(const Liczba& przychod);
// The lump-sum tax on revenue abroad left after the credit of the tax paid there, never below
// 0, as the returns carry it on from the PitX2 sheet of main position P (the tax) and P + S
// (the credit, read with its limit): the part on the revenue of art. 30a ust. 1 pkt 1-3
// (interest, discount), its tax rounded up to the grosz (art. 63 § 1a of the tax ordinance), in
// grosze; the rest in whole złoty; the two added. Typed without the sheet's lines, the tax is
// not known apart: whole złoty.
Liczba PodatekPoOdliczeniuPitX2(const FormularzDane& fd, int P, int S);
// The lump-sum tax no payer withheld, from the PitX1 sheet of P, as the returns carry it on:
// the pkt 1-3 tax in grosze and the other in whole złoty, as the sheet's store adds them; typed
// without the lines, whole złoty.
Liczba PodatekPitX1(const FormularzDane& fd, int P);

// The positions a sheet of the kind with main position P and step S reads (the tax it credits
// against, 98 only) and writes (sub-field 1 of each).
struct PozycjeSumatora {
  std::vector<int> czytane;
  std::vector<int> zapisywane;
};
PozycjeSumatora PozycjeSumatoraZagranicznego(int rodzaj, int P, int S);

// Whether the form data hold the target as the sheet keeps and fills it: P carries the kind's
// input sub-fields 2 .. (fields + 1), each bound to the kind, and every position the sheet
// reads and writes is there. Always false for another kind.
bool CelSumatoraZgodny(const FormularzDane& fd, int rodzaj, int P, int S);

// The visible texts of a sheet's fields, field k at [k - 1] (the field's limit where it is
// below the typed amount).
using TresciSumatora = std::vector<std::string>;

// The stores (…ZAPAMIETAJIPRZELICZDOGLOWNEGO): the inputs into P's sub-fields, the results
// into their positions. PitX2 and PitX2_98 refuse a target that is not as the sheet needs it
// (CelSumatoraZgodny) and then write nothing; false then.
//   PitX2:    P := 19 % of each revenue line, each line's tax to the grosz before the sum;
//             P + S := the tax paid abroad on each limited part, at most 19 % of that part.
//   PitX2_98: P := the limited credit C; P + S := the unlimited tax U; from the tax of P - S
//             less both, in whole złoty: P + 2S what remains, P + 3S the excess.
bool ZapiszPitX2(FormularzDane& fd, int P, int S, const TresciSumatora& pola);
bool ZapiszPitX2_98(FormularzDane& fd, int P, int S, const TresciSumatora& pola);
// PitX1: the inputs into as many of P's sub-fields as P has; P := the pkt 1-3 tax in grosze
// plus the other tax in whole złoty, also when P holds fewer inputs. Nothing without P.
void ZapiszPitX1(FormularzDane& fd, int P, const TresciSumatora& pola);
// DochodZagranica: revenue and costs into sub-fields 2 and 3 of M (those M has); M := revenue
// less costs, never below 0.
void ZapiszDochodZagranica(FormularzDane& fd, int M, const TresciSumatora& pola);

}  // namespace qv
