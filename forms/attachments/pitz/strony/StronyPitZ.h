#pragma once
// The two pages of PIT/Z: the drawings (one for screen and paper), the fields and the change
// handling. Page 1 holds the heading, A and part B; page 2 part C and the notes of both parts.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void RysujPitZ(Formularz& f);
void RysujPitZ_2(Formularz& f);

std::shared_ptr<Formularz> ZrobPitZ(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitZ_2(std::optional<double> zakladki);

void ZmianaPitZ(int nrStrony, int nrPola, bool wymus);
void ZmianaPitZ_2(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
