#pragma once
// One person's incomes from the returns of the set, by how each is taxed, and the one sum the
// limit of the relief for one child and the solidarity levy both hold against their thresholds.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

struct DochodyOsoby {
  // Art. 27 ust. 1 (the scale): PIT-36 (with the minor children's income) or PIT-37, the
  // person's column, less the social contributions deducted from it.
  Liczba skala;
  // Art. 30c (PIT-36L): the business income, and the contributions deducted from it: the
  // social contributions and the health contributions.
  Liczba liniowy, skladkiLiniowego, zdrowotneLiniowego;
  // Art. 30b (PIT-38): the income of part C (securities and derivatives) and of part E
  // (virtual currencies).
  Liczba kapitalowe;
};

// Person `osoba`'s (1, 2) incomes from every return of the set that person files: a joint
// PIT-36 or PIT-37 is the taxpayer's and gives the spouse the second column. Only the returns
// the set's flags hold are looked up; a lump-sum PIT-28 taxes revenue, not income, and is not
// read.
DochodyOsoby DochodyOsobyZZestawu(const FormularzZestawienie& z, int osoba);

// The incomes less the contributions, as art. 27f ust. 2a (the relief for one child) and
// art. 30h ust. 2 (the solidarity levy) both word it: the incomes taxed under art. 27, 30b and
// 30c "pomniejszonych o kwoty składek, o których mowa w art. 26 ust. 1 pkt 2 i 2a i art. 30c
// ust. 2 pkt 2", the social contributions and PIT-36L's health contribution. Neither names the
// loss of earlier years: it is not taken off (the scale's own loss is not either).
Liczba DochodyPoSkladkach(const DochodyOsoby& d);

}  // namespace qv
