#pragma once
// Page 2 of a PIT/O copy: part C (the deductions from tax, positions 44 to 58) and the first
// four donee rows of part D, with its 36 fields and its change handler.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

inline constexpr int kPolStrony2PitO = 36;

void RysujPitO_2(Formularz& oF);
// `obieOsoby`: the spouse column is built editable (and its child relief opens the wizard).
std::shared_ptr<Formularz> ZrobPitO_2(std::optional<double> szerokoscZakladek, bool obieOsoby);
void ZmianaPitO_2(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
