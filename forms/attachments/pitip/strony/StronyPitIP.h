#pragma once
// The three pages of PIT/IP: the drawings (one for screen and paper), the fields and the change
// handling. Page 1 holds the heading, A, B.1 and C; page 2 D to F.3.2; page 3 F.3.3, G and the
// notes. Nothing on them depends on the copy.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void RysujPitIP(Formularz& f);
void RysujPitIP_2(Formularz& f);
void RysujPitIP_3(Formularz& f);

std::shared_ptr<Formularz> ZrobPitIP(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitIP_2(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitIP_3(std::optional<double> zakladki);

// Each page's change hook: the field left into the data, then that page's changed fields
// redrawn (with `wymus` only marked for the next repaint).
void ZmianaPitIP(int nrStrony, int nrPola, bool wymus);
void ZmianaPitIP_2(int nrStrony, int nrPola, bool wymus);
void ZmianaPitIP_3(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
