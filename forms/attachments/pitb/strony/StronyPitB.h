#pragma once
// The two pages of PIT/B: the drawings (one for screen and paper), the fields and the change
// handling. Page 1 holds the heading, A, B, the two partnership blocks of C and D.1; page 2
// D.2 to H and the notes. Nothing on them depends on the copy.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void RysujPitB(Formularz& f);
void RysujPitB_2(Formularz& f);
// One partnership block (n 1 or 2) with its top line at y, boxes labelled 11 to 21; y ends
// 470 lower and the position counter at 22.
void RYSUJPITBSPOLKA(Formularz& f, double& y, int& nPoz, int n);
// The eleven fields of the block whose top line is at y, from field nPole on; y ends 470
// lower, nPole 11 higher.
void POLAPITBSPOLKA(Formularz& f, double& y, int& nPole);

std::shared_ptr<Formularz> ZrobPitB(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitB_2(std::optional<double> zakladki);

void ZmianaPitB(int nrStrony, int nrPola, bool wymus);
void ZmianaPitB_2(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
