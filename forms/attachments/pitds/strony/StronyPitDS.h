#pragma once
// The three pages of PIT/DS: the drawings (one for screen and paper), the fields and the change
// handling. Page 1 holds the heading, A and the three rows of B; page 2 the three rows of C and
// the totals D; page 3 the official list of branches (no field). Nothing on them depends on the
// copy.

#include <memory>
#include <optional>

#include "forms/engine/strona/Formularz.h"

namespace qv {

void RysujPitDS(Formularz& f);
void RysujPitDS_2(Formularz& f);
void RysujPitDS_3(Formularz& f);
// One dotted leader of the list on line y, its dots on the page's 25-unit grid, none starting
// nearer than 5 after `od` (where the name ends) nor ending nearer than 5 before `doX` (where
// the unit begins).
void RYSUJPITDSKROPKI(Formularz& f, double y, double od, double doX);

std::shared_ptr<Formularz> ZrobPitDS(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitDS_2(std::optional<double> zakladki);
std::shared_ptr<Formularz> ZrobPitDS_3(std::optional<double> zakladki);

void ZmianaPitDS(int nrStrony, int nrPola, bool wymus);
void ZmianaPitDS_2(int nrStrony, int nrPola, bool wymus);
void ZmianaPitDS_3(int nrStrony, int nrPola, bool wymus);

}  // namespace qv
