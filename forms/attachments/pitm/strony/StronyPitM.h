#pragma once
// The one page of PIT/M for the screen and for print: the identifier, the year, section A and
// the income tables B.1, B.2 and B.3 (39 fields, field k showing the data's page-field k,
// PozycjePitM.h). The builder and the drawing walk the page down from the same top with the
// same moves, so every field lies in the box drawn for its position.

#include <memory>
#include <optional>

namespace qv {

class Formularz;

std::shared_ptr<Formularz> ZrobPitM(std::optional<double> szerokoscZakladek = std::nullopt);
void RysujPitM(Formularz& strona);
// The identifier's NIP and PESEL fields follow its choice; the field left goes into the data,
// the form is recomputed and the changed fields redrawn (with `wymus` the page only marked).
void ZmianaPitM(int nrStrony, int nrPola, bool wymus = false);

}  // namespace qv
