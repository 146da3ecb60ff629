#pragma once
// The PIT-28 calculation: personal data, revenue by rate and the shares of the rates,
// deductions from revenue apportioned over the rates, the lump sum by rate, deductions from
// it, the amount to pay or overpaid, the monthly table, the 1.5 % amount and the attachment
// information. And the PIT-28/B calculation, whose rate totals feed PIT-28.
//
// Headless: what the calculation decides for the screen it leaves in the form data.

#include <string>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The compute block of PIT-28 (position 0: the whole form; lLicz false in expert mode).
void ObliczFormularzDanePIT28(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);
// The compute block of one PIT-28/B copy.
void ObliczFormularzDanePIT28B(FormularzDane& oFD, int nPoz, int nSub, bool lLicz);

// UZUPELNIJPIT28ZZALACZNIKOW: the rate totals of person `osoba`'s PIT-28/B copies into the
// person's PIT-28: row 1 (48-56) into row 2 of part D (36-44), the art. 17 row (57-65) added
// to row 6 (65-73) beside what the user typed there. Nothing in expert mode.
void UzupelnijPit28ZZalacznikowPit28B(FormularzZestawienie& z, int osoba);

// Whether the return shows revenue taxed under the lump-sum act other than private rental
// (art. 6 ust. 1a of that act): the business in the filer's own name or in partnerships, the
// sale of processed farm products, the revenue determined under art. 17, or the exempt
// business revenue of section C. Art. 6 ust. 8 of the income tax act bars the joint and the
// single parent's taxation for such a filer; private rental alone does not.
bool PrzychodPit28PozaNajmemPrywatnym(const FormularzDane& fd);

// OBLICZBALONPROPORCJI: shares of two decimals made to add up to exactly 100 by letting one
// share absorb the rounding difference. Nothing when they add up to 0 or to 100.
void OBLICZBALONPROPORCJI(std::vector<Liczba>& udzialy);

// Whether the set's PIT/D (and then its PIT-2K) goes with person `osoba`'s PIT-28: the set
// has one, it is carried by PIT-28, and it is the person's own or the set is joint. Only then
// does that PIT-28 carry it; otherwise positions 263 to 265 say where it went.
bool PitDZPit28(const FormularzZestawienie& z, int osoba);

}  // namespace qv
