#pragma once
// The PIT-36L summing sheets on screen: the credit for tax paid abroad over position 77 (five
// computed rows, recomputed whenever the sheet opens or changes, in expert mode too) and the
// additions to revenue over position 28 (one amount typed, kept in 28.2 when the sheet closes);
// and the foreign-income sheets of positions 139 and 140 on page 4.

#include <memory>

namespace qv {

class Sumator;

std::shared_ptr<Sumator> ZrobSumatorPit36L(int rodzaj, int strona, int pole);
void ZmianaSumatoraPit36L(Sumator& s, int pole);
// Closing: the rows into the open form data, the whole return recomputed through the main
// page's forced change, the sheet destroyed; the main field to select again.
int ZamknijSumatorPit36L(Sumator& s, int zz);
void ZarejestrujSumatoryPit36L();

}  // namespace qv
