#pragma once
// Pages 3, 4 and 5 of a PIT/O copy: the last four donee rows and part E with child row 1
// (page 3), child rows 2 to 5 (page 4), child rows 6 to 8 and the explanations (page 5). Every
// child-row field opens the children wizard.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

void RysujPitO_3(Formularz& oF);
void RysujPitO_4(Formularz& oF);
void RysujPitO_5(Formularz& oF);
std::shared_ptr<Formularz> ZrobPitO_3(std::optional<double> szerokoscZakladek, bool obieOsoby);
std::shared_ptr<Formularz> ZrobPitO_4(std::optional<double> szerokoscZakladek);
std::shared_ptr<Formularz> ZrobPitO_5(std::optional<double> szerokoscZakladek);
// Each redraws its own page, whatever page number it is handed.
void ZmianaPitO_3(int nrStrony, int nrPola, bool wymus = false);
void ZmianaPitO_4(int nrStrony, int nrPola, bool wymus = false);
void ZmianaPitO_5(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
