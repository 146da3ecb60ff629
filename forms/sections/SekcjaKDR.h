#pragma once
// The large-family card (KDR) section: a heading row with a note and a row with one position
// box, 160 high. One person: one tick box ("1. tak"); joint filers: two ("1. podatnik",
// "2. małżonek") under the same position. The one-person section is in sentence case with the
// box from x 165 for "PIT-28", "PIT-36", "PIT-36L", "PIT-37" and "PIT-38", in capitals from
// x 235 otherwise; the joint-filer section has wording of its own for "PIT-37" and a heading
// of its own for "PIT-36".

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void FORMULARZWYSWIETLKDR(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                          std::string_view cFormularz = {});
void FORMULARZDODAJPOLAKDR(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz = {});

// nPoz + 1 but nPole + 2: a page that counts its fields must count two for this section.
void FORMULARZWYSWIETLKDRMALZENSTWO(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                    std::string_view cFormularz = {});
void FORMULARZDODAJPOLAKDRMALZENSTWO(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz = {});

// The taxpayer's and the spouse's tick boxes of the row that starts at nY (80 high), under the
// labels at x 800 and 1200 that the caller draws; the code changes nothing.
void FORMULARZDODAJPOLAPODATNIKMALZONEK(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz = {});

}  // namespace qv
