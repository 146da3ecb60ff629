#pragma once
// The PIT-37 detail sheets as the data hold them: the income sheets of section E (types 10 to
// 16 for the taxpayer's rows, 20 to 26 for the spouse's) and the contributions sheet of
// positions 126 and 127 (type 1). A position with a sheet holds its lines as sub-fields 2 to
// 11; line i of column j of a sheet is sub-field i + 1 of position (first + j - 1).
//
// The sheets on screen (their layout, cells and window object) are the pages' (strony/).

#include <optional>

namespace qv {

class FormularzDane;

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

// Whether the user types into column `kolumna` of the sheet (the income and loss columns are
// computed from revenue and costs).
bool KolumnaEdytowalnaPit37(const SumatorPit37& s, int kolumna);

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

// The extra summing sheets were switched on or off: the detail-sheet lines of these form
// data follow (for every PIT-37 of the set, whatever form is on screen).
void ZmienionoDodatkoweSumatoryPit37(FormularzDane& fd, bool nowyStan);

// The income sheet types, taxpayer's rows then spouse's.
inline constexpr int kTypySumatorowDochodowPit37[] = {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26};

// Whether the form data belong to a joint return, and whether the set's extra summing sheets
// are on.
bool WspolnePit37(const FormularzDane& fd);
bool DodatkoweSumatoryPit37(const FormularzDane& fd);

}  // namespace qv
