#pragma once
// Near the end of the main returns: "Dane kontaktowe" (telephone and e-mail, two positions)
// on "PIT-28", "PIT-36", "PIT-36L", "PIT-37" and "PIT-38", compared exactly; on every other
// code "INFORMACJE UZUPEŁNIAJĄCE" (one free-text position). 165 high either way.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                              std::string_view cFormularz = {});
void FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(Formularz& oF, double& nY, int& nPole,
                                                 std::string_view cFormularz = {});

}  // namespace qv
