#pragma once
// Page 1 of a PIT/O copy: the printed layout (identifiers, title, year and copy number, the
// instructions, part A with both persons, part B with its eleven rows and total) and its 48
// fields, with the page's change handler. The same page serves every filer, main return and
// copy; the calculation sets which amounts may be edited.
//
// Headless: the page draws through the drawing layer and is tested on the recording canvas.

#include <memory>
#include <optional>
#include <string>

namespace qv {

class Formularz;

inline constexpr int kPolStrony1PitO = 48;

// The address of the tax authority's information site, named in the instructions.
std::string& AdresInformacjiPitO();

// Draws the printed layout of page 1.
void RysujPitO(Formularz& oF);

// Builds page 1 with its fields and blocks. `szerokoscZakladek`: the width of the tab bar the
// page is shown in (absent headless); `obieOsoby`: the set holds two persons (the spouse's
// amounts are then built editable).
std::shared_ptr<Formularz> ZrobPitO(std::optional<double> szerokoscZakladek, bool obieOsoby);

// The change handler of page 1: (page number, field number, force flag).
void ZmianaPitO(int nrStrony, int nrPola, bool wymus = false);

// The per-field hook of every PIT/O page: field changes are the change handlers' business.
void NaZmianePolaPitO(int nrStrony, int zero, int nrPola);

}  // namespace qv
