#pragma once
// The two pages of PIT/D (printed form version 31) and the one page of PIT-2K (version 9):
// each a builder that makes the page with its fields, the drawing of the printed layout (the
// page's draw block) and the change handler (the page's change block). The builder walks
// the same running y as the drawing, so that every field lies in its printed box.
//
// Headless: the pages draw through the page's canvas, the recording one in tests.

#include <memory>

namespace qv {

class Formularz;

// `malzonek`: the set has a spouse. PIT/D's pages accept it and do not use it (both persons'
// fields are always editable there); PIT-2K's page makes the spouse's fields editable by it.
std::shared_ptr<Formularz> ZrobPitD(bool malzonek = true);
void RysujPitD(Formularz& oF);
void ZmianaPitD(int nStrona, int nPole, bool lWymus = false);

std::shared_ptr<Formularz> ZrobPitD_2(bool malzonek = true);
void RysujPitD_2(Formularz& oF);
void ZmianaPitD_2(int nStrona, int nPole, bool lWymus = false);

std::shared_ptr<Formularz> ZrobPit2K(bool malzonek);
void RysujPit2K(Formularz& oF);
void ZmianaPit2K(int nStrona, int nPole, bool lWymus = false);

}  // namespace qv
