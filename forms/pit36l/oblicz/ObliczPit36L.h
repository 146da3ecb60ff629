#pragma once
// The calculation of one PIT-36L return after every change, at every recalculation of the set,
// after a summing sheet was closed and when an attachment's calculation calls the return back:
// the business revenue from PIT/B or PIT/Z and PIT/ZG, the identification shared with the set,
// the PIT/Z and ORD-ZU switches, the exempt revenue, the deductions limited by the income, the
// base, the 19 % tax, the credit for tax paid abroad, the settlement, the 1.5 % amount and the
// attachment counts. Headless: what it decides for the screen it leaves in the form data.

#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// nPoz, nSub: the position and sub-field just changed (0 for a whole recalculation).
// lNieEkspert: false in expert mode, where the attachments, the amounts and the limits are
// left as they stand; only the identification, the purpose of filing and the ORD-ZU follow.
//
// The form data must belong to a return set (FormularzZestawienie); other data are refused
// with a run-time error.
void ObliczFormularzDanePIT36L(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert);

// OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG: the five rows of the foreign-tax credit sheet
// (77.2-77.6) and the credit of position 77 from the filer's PIT/ZG copies of PIT-36L and the
// income of 30 and 35, country by country (one copy each): in each the tax paid there up to
// the share of the tax of 74 that falls on its income; nothing when the income it divides by
// is 0 or less, never more than 74. Returns what the lines hold. `zmiana`: the run of the
// user's own change on screen (the notice of a credit brought down to its limit).
OdliczenieZagraniczne OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(FormularzDane& oFD, bool zmiana = false);

// Limits of the health contributions (41) and of the exempt revenue of 23, 25 and 27 together.
inline const Liczba kLimitSkladkiZdrowotnejPit36L = Liczba(ParametryRoku::kLimitSkladkiZdrowotnejLiniowo);
inline const Liczba kLimitPrzychodowZwolnionychPit36L = Liczba(ParametryRoku::kLimitPrzychodowZwolnionych);

}  // namespace qv
