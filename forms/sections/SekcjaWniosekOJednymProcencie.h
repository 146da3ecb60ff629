#pragma once
// The request to pass 1.5% of the tax due to a public-benefit organisation (OPP): the KRS
// number, the amount, the specific purpose and the consent tick box, four positions. Three
// layouts by the form code, compared exactly: A for "PIT-37" (380 high), B for "PIT-28",
// "PIT-36", "PIT-36L" and "PIT-38" (340 high), C for every other code (340 high, capitals,
// the left boxes from x 235).
//
// The notes only state the limit of the amount (1.5% of the tax position they name, rounded
// down to full tens of grosze); each form's calculation applies it. The KRS field opens the
// OPP wizard when the user activates it; the section sets no length or digit check on it.

#include <optional>
#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// nPozPodatku (and nPozPodatku2, when given) are the tax positions the notes name.
void FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                              std::string_view cFormularz, int nPozPodatku,
                                              std::optional<int> nPozPodatku2 = std::nullopt);
void FormularzDodajPolaWnioskuOJednymProcencie(Formularz& oF, double& nY, int& nPole,
                                               std::string_view cFormularz = {});

}  // namespace qv
