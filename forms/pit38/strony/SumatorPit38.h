#pragma once
// The PIT-38 other-income sheet on screen (kind 2), opened over page 1 from the revenue (field
// 25) or the costs (field 26) of section C row 2: three lines, "Z PIT-8C", "Za granicą (z
// PIT/ZG)" (read-only: the calculation puts the PIT/ZG amounts there) and "Inne", in a revenue
// and a costs column, stored in sub-fields 2 to 4 of positions 22 and 23 when the sheet
// closes. No PIT-38 field carries the foreign-tax kind 1, so no sheet of it is built. Page 2's
// positions 46 and 47 open the shared foreign-income sheets of kinds 97 and 99.

#include <memory>

namespace qv {

class Sumator;

// Over field `pole` of page `strona` (sheet kind `rodzaj`); nullptr for a kind without a sheet.
std::shared_ptr<Sumator> ZrobSumatorPit38(int rodzaj, int strona, int pole);
// Sheet field `pole` was left: only recorded and redrawn; the data change when it closes.
void ZmianaSumatoraPit38(Sumator& s, int pole);
// The lines into the data, the form recomputed through page 1's change handler; the field the
// sheet was opened from.
int ZamknijSumatorPit38(Sumator& s, int zz);
// The three, for PIT-38's row of the summing-sheet driver, and the two foreign-income sheets.
void ZarejestrujSumatoryPit38();

}  // namespace qv
