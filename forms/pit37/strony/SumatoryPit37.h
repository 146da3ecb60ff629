#pragma once
// The PIT-37 detail sheets on screen: their layout over the page, their cells (line i of
// column j in cell (i - 1) x columns + j), the line arithmetic, closing a sheet, and the
// sheet's window object (the engine's Sumator) that the summing-sheet driver opens. What the
// data hold of the sheets is in oblicz/SumyPit37.h.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "forms/pit37/oblicz/SumyPit37.h"

namespace qv {

class CPole;
class FormularzDane;
class StronaPol;
class Sumator;

// The sheet as it is laid over the page (form units, y upward).
struct UkladSumatoraPit37 {
  SumatorPit37 sumator;
  int linii = 0;
  double lewa = 0, dolna = 0, szerokosc = 0, wysokosc = 0;
  int aktywna = 1;  // the cell selected first
  std::vector<std::string> nazwyKolumn;
  std::array<std::string, 14> nazwyWierszy;
};

// The layout for the sheet of `typ` opened from field `nrPola` whose text lies at height
// `yPola`; none for a type without a sheet. Reads the set's filing mode and extra-sheets option.
std::optional<UkladSumatoraPit37> ZrobUkladSumatoraPit37(const FormularzDane& fd, int typ, int nrPola, double yPola);

// The cell of line i, column j, holding the line's stored value.
std::unique_ptr<CPole> KomorkaSumatoraPit37(const UkladSumatoraPit37& u, int linia, int kolumna, std::string tresc);
// Fills the sheet's slots 1 .. lines x columns with its cells (the sheet must have that many).
void WypelnijSumatorPit37(StronaPol& arkusz, const UkladSumatoraPit37& u, const FormularzDane& fd);

// After a cell was changed (`komorka` 0 or less: none): income and loss of every line of an
// income sheet from its revenue and costs.
void ZmianaSumatorPit37(StronaPol& arkusz, const SumatorPit37& s, int linii, int komorka);

// Closing the sheet open in STRONY().FSum(): its cells into the lines, the positions to their
// sums, the data into the pages and the form recomputed. Returns `wejsciowe`, the page field
// to select again. The window side clears the main page's open-sheet mark before, and
// destroys the sheet and redraws the main page after.
int ZakonczSumatorPit37(FormularzDane& fd, int typ, int wejsciowe);

// The sheet's window object for the summing-sheet driver: made over field `pole` of page
// `strona` for sheet `rodzaj` (nullptr for a type without a sheet), its change after cell
// `pole`, and its closing (the page field to select again).
std::shared_ptr<Sumator> ZrobSumatorPit37(int rodzaj, int strona, int pole);
void ZmianaSumatoraPit37(Sumator& s, int pole);
int ZamknijSumatorPit37(Sumator& s, int zz);
// The three, for PIT-37's row of the summing-sheet driver.
void ZarejestrujSumatoryPit37();


}  // namespace qv
