#pragma once
// A summing sheet: a small page opened over one field of a form page (its main field), whose
// lines hold the separate amounts that add up into that field. It is a page in its own right,
// drawn into the sheet bitmap at that bitmap's origin and copied over the main page at XX, YY.
//
// Headless, like the page.

#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"

namespace qv {

class Sumator : public Formularz {
 public:
  // Columns, page size in form units, window size in pixels before scaling, the wanted lower-
  // left corner in form units, lines, extra height above the grid, and the sheet's size in
  // form units (0: computed from the grid).
  Sumator(int ilSum, double pX, double pY, double wX, double wY, double XX, double YY, int ilM, double addYY = 0,
          double wXX = 0, double wYY = 0);

  // Always draws into the sheet bitmap, in the sheet's own coordinates.
  Formularz& FormBegin(bool sumator = false) override;
  // Empties the field list.
  Sumator& destroy();

  int wejsciowe = 0;  // the main field, selected again when the sheet closes
  int ilSum = 0;      // columns
  int ilM = 0;        // lines
  int TypSum = 0;     // the main field's summing kind
  double addYY = 0;
};

// The layout tables of the open sheet, made anew, empty, at every opening; the builder fills
// them: the column titles (8), the line titles (14, the first for the top line) and the
// columns' field kinds (8).
struct UkladSumatora {
  UkladSumatora() { Wyczysc(); }
  std::vector<std::optional<std::string>> sumatornazwy;
  std::vector<std::optional<std::string>> sumatornazwywierszy;
  std::vector<std::optional<TypPola>> sumatortypy;
  void Wyczysc();
};
UkladSumatora& UKLADSUMATORA();

// The sheet's background, by its kind and the form type: the light fill, then the grid.
void RysujSumator(Formularz& arkusz);
void RYSUJSUMATOROGOLNYMALY(Sumator& s);

// The field of line r (from 1, top line first) and column c of a sheet.
inline int PoleSumatora(const Sumator& s, int r, int c) { return s.ilSum * (r - 1) + c; }

}  // namespace qv
