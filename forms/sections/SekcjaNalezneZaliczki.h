#pragma once
// The advances table: one column per month and four amount rows (the advance due, the tax due
// and the tax paid under art. 30g, the advance paid), in two half-year blocks one under the
// other; block 2 adds the "Razem" column, which is never editable. Rows are numbered through
// both blocks (1-4, 5-8) and only those in nOd..nDo are drawn, numbered and given fields; a
// block's head row goes with its first row (1 or 5). Note the argument order: the position
// number (or the field slot) comes before nY.

#include "forms/engine/strona/Formularz.h"

namespace qv {

void NALEZNEZALICZKIRYSUJ(Formularz& oF, int& nPoz, double& nY, int nOd = 1, int nDo = 8);
void NALEZNEZALICZKIPOLA(Formularz& oF, int& nPole, double& nY, bool lEdytowalne = true, int nOd = 1, int nDo = 8);

}  // namespace qv
