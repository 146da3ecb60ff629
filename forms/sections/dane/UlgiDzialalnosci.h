#pragma once
// The business reliefs from income whose cap the statute sets beside the business income
// itself, for every return that takes them (PIT-36 for each person, PIT-36L): the prototype
// relief (art. 26ga) at 10 % of the year's business income, the expansion relief (art. 26gb)
// at 1 000 000 zł a year. Each is also held to what the deductions before it leave, as the
// return gives it; the amount typed stays stored, the form reads the cap.
//
// Headless.

#include <string>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

// 10 % of the business income, down to the grosz (a relief never exceeds its cap).
Liczba LimitUlgiNaPrototyp(const Liczba& dochodZDzialalnosci);
Liczba LimitUlgiNaEkspansje();

// Holds `pozycja` to the smaller of the cap and `pozostaly`; the user who has just typed it
// (`edytowana`) above the statute's cap hears of the cap.
void OgraniczUlgeNaPrototyp(FormularzDane& fd, int pozycja, const Liczba& dochodZDzialalnosci, const Liczba& pozostaly,
                            bool edytowana);
void OgraniczUlgeNaEkspansje(FormularzDane& fd, int pozycja, const Liczba& pozostaly, bool edytowana);

// The deduction of the costs of employing soldiers of the territorial defence or the reserve
// (art. 26he) goes with the PIT/WOT attachment, which the set cannot hold: said where the amount
// is typed (`pozycje` the return's positions of it, as the notice names them) and, as what stops
// the document, before it is signed, written or sent.
std::string UwagaOBrakuPitWOT(const std::string& pozycje);
// The notice, when the user has just typed a non-zero amount into such a position.
void PowiadomOBrakuPitWOT(const FormularzDane& fd, int pozycja, bool edytowana);

}  // namespace qv
