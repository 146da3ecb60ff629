#pragma once
// The two pages of a PIT/ZG copy: page 1 (the identifier, the year, sections A, B and C.1 to
// C.3, positions 1 to 32, 34 fields) and page 2 (section C.4, positions 33 and 34, and the
// note), with their change handlers and the rule that opens only the section of the copy's
// return (SekcjeOtwartePitZG) for typing.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

std::shared_ptr<Formularz> ZrobPitZG(std::optional<double> szerokoscZakladek);
std::shared_ptr<Formularz> ZrobPitZG_2(std::optional<double> szerokoscZakladek);
void RysujPitZG(Formularz& oF);
void RysujPitZG_2(Formularz& oF);

// The change handlers: the identifier step (page 1 only), the field into the data and the copy
// recomputed, the sections set, the changed fields redrawn (with `wymus` the page only marked).
void ZmianaPitZG(int nrStrony, int nrPola, bool wymus = false);
void ZmianaPitZG_2(int nrStrony, int nrPola, bool wymus = false);
// The amount fields of both open pages editable only in the sections of the copy's return.
void ZmianaPitZG_Calosc();

}  // namespace qv
