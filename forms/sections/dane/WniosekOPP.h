#pragma once
// The request to pass 1.5 % of the tax to a public-benefit organisation, as every main return
// carries it: the organisation's KRS number in one position, the amount in the next, whose
// sub-field 2 keeps the amount the user typed. One rule for all of them (art. 45c ust. 1): the
// amount is at most 1.5 % of the tax, rounded down to full tens of grosze, and an amount the
// user asks for is held to that limit and cut down to tens of grosze as well.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// 1.5 % of the tax, rounded down to full tens of grosze; 0 for no tax.
Liczba LimitWnioskuOPP(const Liczba& podatek);

// Keeps what the user has just typed into the amount field of the request (position
// pozycjaKRS + 1) in its sub-field 2: the text typed, not the one shown, which is already held
// to the previous limit. Only for the form on screen and only after its own edit of that
// field; everything else leaves sub-field 2 as it is.
void ZapamietajKwoteWnioskuOPP(FormularzDane& fd, int nPoz, int pozycjaKRS);

// Whether the return's e-declaration carries the request: a KRS number that is valid once
// normalised and an amount above 0 (none where the tax is 0). The one rule of the document and
// of the printout, which leaves out a request the document does not send.
bool WniosekOPPWDeklaracji(const FormularzDane& fd, int pozycjaKRS);

// Computes the request of one return on every recomputation, whatever was typed before:
//  - the limit of the amount is LimitWnioskuOPP(podatek), so no limit of an earlier tax stays;
//  - no KRS number: the amount is 0;
//  - else the KRS number is normalised, and the amount is the one the user asked for (sub-field
//    2) cut down to tens of grosze, or the whole limit when none was asked for (empty, 0 or
//    below); it reads at most the limit.
void ObliczWniosekOPP(FormularzDane& fd, int pozycjaKRS, const Liczba& podatek);

// The amount the next recomputation puts into the request once a KRS number stands in it, by
// the rule above and the limit the last recomputation set: what a wizard names before it
// writes the organisation.
Liczba KwotaWnioskuOPP(const FormularzDane& fd, int pozycjaKRS);

}  // namespace qv
