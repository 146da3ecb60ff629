#pragma once
// The two pages of PIT-28/B: their drawings (one for screen and paper), their fields and
// change handling, and the partnership block that both pages share.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Page 1: the header, parts A and B, partnership 1 whole and the first half of partnership 2.
void RysujPit28B(Formularz& f);
// Page 2: the second half of partnership 2, part D, part E and the notes.
void RysujPit28B_2(Formularz& f);
// One partnership block (C.1 or C.2): its first half (positions 7 to 29) when `od` is at most
// 7, its second half (30 to 47) when `doPozycji` is at least 30. The boxes are numbered from
// `nPoz`, which the caller sets.
void RYSUJPIT28B_DANEDOTYCZACESPOLKI(Formularz& f, double& y, int& nPoz, int spolka, int od = 7, int doPozycji = 35);

std::shared_ptr<Formularz> ZrobPit28B(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPit28B_2(std::optional<double> zakladki);
// The fields of one partnership block, from field nPole on, with the same two bounds.
void ZROBPIT28B_DANEDOTYCZACESPOLKI(Formularz& f, double& y, int& nPole, int od = 7, int doPozycji = 47);

// The zeros of a rate of partnership 1 are shown only when its revenue or the taxpayer's
// share of it holds an amount; true when the display of any field changed.
bool UAKTUALNIJWIDOCZNOSCZERDLASPOLKIIWSPOLINKA();
void ZmianaPit28B(int nrStrony, int nrPola, bool wymus);
void ZmianaPit28B_2(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
