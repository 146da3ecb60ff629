#pragma once
// The data side of PIT/D's interest summing sheet (sheet type 1 of position 10): the credit
// and the interest paid give the deductible interest, limited to the share of the interest
// that falls on 374 290 zł of credit. The three cells are sub-fields 2 to 4 of position 10;
// sub-field 1, the position's value, takes the result only when the sheet is closed.

#include <string>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;

inline constexpr int kLimitKredytuPitD = 374290;

// 0 for no credit (also an empty or non-numeric cell); the whole interest for a credit up to
// the limit; else interest × 374290 / credit. Not rounded: the cell keeps two decimals.
Liczba OdliczenieOdsetekPitD(const Liczba& kredyt, const Liczba& odsetki);

// The three cells of the sheet as texts.
struct ArkuszOdsetekPitD {
  std::string kredyt;
  std::string odsetki;
  std::string odliczenie;
  // Cell 3 from cells 1 and 2, with two decimals.
  void Przelicz();
};

// The cells as the sheet opens: the figures saved in position 10, cell 3 worked out again.
ArkuszOdsetekPitD OtworzArkuszOdsetekPitD(const FormularzDane& fd);
// A cell was left: cell 3 worked out, the three cells stored in sub-fields 2 to 4.
void ZmianaArkuszaOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& arkusz);
// The cells stored in sub-fields 2 to 4 and cell 3, worked out again, as the value of the
// position (sub-field 1); nothing recomputed.
void PrzeniesArkuszOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& arkusz);
// The sheet is closed: the cells stored, cell 3 becomes the value of position 10 and the
// PIT/D is recomputed for that position.
void ZakonczArkuszOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& arkusz);

}  // namespace qv
