#pragma once
// The one page of a PIT/MIT copy for the screen and for print: the identifier, the office's
// document number, the year and the count of copies, section A, the five asset blocks of B and
// the twelve monthly bases of C (31 fields, field k showing the data's page-field k). The
// builder and the drawing walk the page down from the same top with the same moves.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

std::shared_ptr<Formularz> ZrobPitMIT(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPitMIT(Formularz& strona);
// The identifier's NIP and PESEL fields follow its choice; the field left goes into the data,
// the copy is recomputed and the changed fields redrawn (with `wymus` even an unchanged field
// is taken and the page only marked for redrawing).
void ZmianaPitMIT(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
