#pragma once
// The PIT-37 detail sheets: the income sheets of section E (types 10 to 16 for the taxpayer's
// rows, 20 to 26 for the spouse's) and the contributions sheet of positions 126 and 127
// (type 1). A position with a sheet holds its lines as sub-fields 2 to 11; line i of column j
// of a sheet is sub-field i + 1 of position (first + j - 1), shown in cell (i - 1) x columns + j.
//
// Headless: the layout, the cells and the exchange with the form data are here; the sheet's
// window object (the engine's Sumator) is made from UkladSumatoraPit37 by the window side.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "forms/engine/strona/StronyFormularza.h"

namespace qv {

class CPole;
class FormularzDane;
class StronaPol;

// Which positions a sheet type covers.
struct SumatorPit37 {
  int typ = 0;
  int pierwsza = 0;       // first position
  int kolumn = 0;         // columns (positions first .. first + columns - 1)
  int wiersz = -1;        // row of section E (0..6), -1 for the contributions sheet
  bool skladki = false;   // the contributions sheet
};

// The sheet of a type, or none for a type PIT-37 has no sheet for. `wspolne`: a joint return
// (the contributions sheet then has the spouse's column).
std::optional<SumatorPit37> RozpoznajSumatorPit37(int typ, bool wspolne);

// Lines a sheet shows: 10 with the extra summing sheets, else 3.
int LiniiSumatoraPit37(bool dodatkoweSumatory);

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

// Whether the user types into column `kolumna` of the sheet (the income and loss columns are
// computed from revenue and costs).
bool KolumnaEdytowalnaPit37(const SumatorPit37& s, int kolumna);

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

// Sets each column's position to the sum of its lines (for 126 and 127 their two hidden
// values count too). With `tryb` (switching the extra sheets): when `flaga` is true and the
// lines do not add up to the position, the position's amount becomes line 1 and the other
// lines 0, and the form is recomputed; otherwise the position becomes the sum.
void PodsumujSumatorPit37(FormularzDane& fd, int typ, bool flaga = false, std::optional<bool> tryb = std::nullopt);

// The re-summing done when the form is opened with the extra sheets on: as
// PodsumujSumatorPit37 without a mode, but a position none of whose lines holds anything
// keeps its amount, so an amount typed into the page is never replaced by an empty sheet.
void PodsumujWypelnioneLiniePit37(FormularzDane& fd, int typ);

// An amount entered straight into an income position of section E (not through its sheet)
// becomes line 1 of its sheet and the other lines 0, so that the lines always add up to the
// position while the extra sheets are on. Only for the columns the user types into.
void WpisanaKwotaDoLiniiPit37(FormularzDane& fd, int nPoz, int nSub);

}  // namespace qv
