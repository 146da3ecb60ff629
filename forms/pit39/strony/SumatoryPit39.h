#pragma once
// The PIT-39 detail sheet on screen: the revenue and costs of section C (positions 20 and
// 21) split into the line typed by the user, "W kraju", and the read-only line the
// calculation takes from the filer's PIT/ZG copies of PIT-39, "Za granicą (z PIT/ZG)".
// Nothing reaches the form data until the sheet is closed.

#include <memory>

namespace qv {

class FormularzDane;
class Sumator;

// The sheet opened over field `pole` (23 or 24) of page `strona` of the open PIT-39; nullptr
// for another kind (the foreign-tax lines of position 28 have no field that opens them).
std::shared_ptr<Sumator> ZrobSumatorPit39(int rodzaj, int strona, int pole);
// After cell `pole` changed (0 or less: nothing): nothing is computed, the cell is redrawn.
void ZmianaSumatoraPit39(Sumator& s, int pole);
// Closing the sheet into these form data: its lines into sub-fields 2 and 3 of positions 20
// and 21, the data into the pages and the form recomputed through page 1's change. Returns
// the main field.
int ZakonczSumatorPit39(FormularzDane& fd, const Sumator& s);
// The window's closing: the sheet closed into the open form data, destroyed, and page 1
// shown; the main field to select again.
int ZamknijSumatorPit39(Sumator& s, int zz);
// The three, for PIT-39's row of the summing-sheet driver.
void ZarejestrujSumatoryPit39();

}  // namespace qv
