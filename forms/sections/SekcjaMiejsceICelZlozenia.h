#pragma once
// Section A of page 1 of the main returns and of DSF-1: the tax office the return is
// addressed to, the purpose of filing (the return or its correction) and the kind of
// correction. PIT-37 has a layout of its own (330 high, the purpose as two stacked tick
// boxes, five fields); every other code takes one two-square choice for the purpose (310
// high, four fields). The office box starts at x 165 for "PIT-28", "PIT-36", "PIT-36L",
// "PIT-37" and "PIT-38", at x 235 for every other code. The wording follows the code
// (compared exactly; an unknown code takes the capitals title).
//
// The office field opens the tax-office wizard when the user activates it (double click or
// Enter). A new page offers the return itself as the purpose and no kind of correction.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Title, office, purpose and kind-of-correction boxes with the option texts; nPoz + 3.
void FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                          std::string_view cFormularz = {});
// The office field, the purpose field(s) and the two kind-of-correction tick boxes;
// nPole + 5 for "PIT-37", + 4 otherwise.
void FormularzDodajPolaDanychMiejsceICelSkladania(Formularz& oF, double& nY, int& nPole,
                                                  std::string_view cFormularz = {});

}  // namespace qv
