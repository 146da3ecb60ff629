#pragma once
// The one-position section for income (revenue) shown under art. 45 ust. 3c: a title and one
// amount box labelled "Dochody (przychody)" with the "zł,  gr" caption. Three layouts:
//  - basic (PIT-36, PIT-38, PIT-39): the box beside a two-line title; 105 high;
//  - one line (PIT-36L): the box on its own row under the title; 140 high;
//  - two lines: as one line with another wording, the box always from x 235; 140 high.
// The title is in sentence case for the codes of each layout's list, in capitals otherwise.
// In the one-line layout the code also places the box and the field, so the drawing and the
// field function must get the same code.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                                     std::string_view cFormularz = {});
// The code does not change the field of the basic layout.
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(Formularz& oF, double& nY, int& nPole,
                                                      std::string_view cFormularz = {});

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(Formularz& oF, double& nY, int& nPoz,
                                                                std::string_view cSekcja,
                                                                std::string_view cFormularz = {});
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(Formularz& oF, double& nY, int& nPole,
                                                                 std::string_view cFormularz = {});

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(Formularz& oF, double& nY, int& nPoz,
                                                               std::string_view cSekcja,
                                                               std::string_view cFormularz = {});
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_DWIELINIE(Formularz& oF, double& nY, int& nPole);

}  // namespace qv
