#pragma once
// The months frame: twelve monthly amount boxes, six to a row, each amount row under a header
// row naming its months. Rows 1 to 4 from the top: header I-VI (30 high), amounts I-VI
// (`nWysokosc`), header VII-XII (30), amounts VII-XII (`nWysokosc`); a row is drawn when it
// lies in nOd..nDo.
//
// The field function looks only at the amount rows (2 and 4) and allows 30 units for the
// header above each one it makes, so the drawing and the fields stay in step for the ranges
// that keep each header with its amounts (1-2, 3-4, 1-4): the ones the forms use.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// cOpis is the caption of the amount rows ("Podatek", "Odsetki", "Należna zaliczka");
// lKwartaly labels III, VI, IX and XII with their quarter; lZaokraglenie adds the note on
// whole złoty to the caption cells.
void FORMULARZWYSWIETLRAMKEZMIESIACAMI(Formularz& oF, double& nY, int& nPoz, std::string_view cOpis,
                                       bool lKwartaly = false, double nWysokosc = 80, bool lZaokraglenie = true,
                                       int nOd = 1, int nDo = 4);
// lZGroszami: amounts with two decimals (kind 3), else whole numbers (kind 1).
void FORMULARZDODAJPOLARAMKIZMIESIACAMI(Formularz& oF, double& nY, int& nPole, bool lEdytowalne = true,
                                        double nWysokosc = 80, bool lZGroszami = true, int nOd = 1, int nDo = 4);

// Writes nY itself onto the page as a large number, right-aligned in the box from x 1365,
// 555 wide, bottom at nY - 125 (a help for laying out pages; no page calls it).
void FORMULARZWYSWIETLPRZ(Formularz& oF, double nY);

}  // namespace qv
