#pragma once
// The four pages of PIT/BR: the drawings (one for screen and paper), the fields and the change
// handling. Page 1 holds the heading, A and B.1; page 2 B.2 and B.3; page 3 C to E; page 4
// the three scientific units of F and the notes.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void RysujPitBR(Formularz& f);
void RysujPitBR_2(Formularz& f);
void RysujPitBR_3(Formularz& f);
void RysujPitBR_4(Formularz& f);
// One scientific unit (n 1 to 3) from y down; y ends 480 lower.
void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(Formularz& f, double& y, int n);
// The ten fields of the next unit from field nPole on; y ends 480 lower, nPole 10 higher.
void DODAJPOLAPITBR_DANEJEDNOSTKINAUKOWEJ(Formularz& f, double& y, int& nPole);

std::shared_ptr<Formularz> ZrobPitBR(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitBR_2(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitBR_3(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitBR_4(std::optional<double> zakladki);

// The change handler of page n: the field into the data, the form recomputed, page n redrawn.
void ZmianaPitBR(int nrStrony, int nrPola, bool wymus);
void ZmianaPitBR_2(int nrStrony, int nrPola, bool wymus);
void ZmianaPitBR_3(int nrStrony, int nrPola, bool wymus);
void ZmianaPitBR_4(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
