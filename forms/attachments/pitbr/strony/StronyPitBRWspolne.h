#pragma once
// What the four PIT/BR pages share: the form's symbol and version for the page-number box, a
// field of any kind, the caption lines of a row, the labels of a yes/no choice and the change
// cycle of a page.

#include <initializer_list>
#include <string_view>

#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"

namespace qv::pitbr {

inline constexpr std::string_view kSymbolPitBR = "PIT/BR";

// The caption of a row whose top is y, from x: one line, a line with its small print under it,
// or (three lines and more) small print throughout.
void PodpisWiersza(Formularz& f, double x, double y, double szerokosc, std::initializer_list<std::string_view> linie);
// "1. tak" at x1 and "2. nie" at x2, on the baseline y.
void TakNie(Formularz& f, double x1, double x2, double y);
// The field into the data, the form recomputed, the changed fields of page n redrawn.
void ZmianaStronyPitBR(int n, int nrStrony, int nrPola, bool wymus);

}  // namespace qv::pitbr
