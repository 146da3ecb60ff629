#pragma once
// The PIT-36 detail sheets on screen: their layout over the page, their cells, the line
// arithmetic while the user types, closing a sheet into the form data, and the sheet's window
// object that the summing-sheet driver opens. What the data hold of the sheets is in
// oblicz/SumyPit36.h.

#include <memory>

namespace qv {

class FormularzDane;
class Sumator;

// The sheet of kind `rodzaj` opened over field `pole` of page `strona` of the open PIT-36
// (nullptr for a kind PIT-36 has no sheet for, or when no PIT-36 is open).
std::shared_ptr<Sumator> ZrobSumatorPit36(int rodzaj, int strona, int pole);
// After cell `pole` changed (0 or less: nothing): the computed lines and columns of the sheet.
void ZmianaSumatoraPit36(Sumator& s, int pole);
// Closing the sheet into these form data: its lines into the sub-fields (the lines a
// contributions sheet does not show keep theirs), the positions summed, the data into the pages
// and the form recomputed through the change of the sheet's page. Returns the main field.
int ZakonczSumatorPit36(FormularzDane& fd, const Sumator& s);
// The window's closing: the main page's open-sheet mark cleared, the sheet closed into the open
// form data, destroyed, and the main page shown; the main field to select again.
int ZamknijSumatorPit36(Sumator& s, int zz);
// The three, for PIT-36's row of the summing-sheet driver.
void ZarejestrujSumatoryPit36();

}  // namespace qv
