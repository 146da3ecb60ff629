#pragma once
// One person's incomes from the returns of the set, by how each is taxed: what the limit of the
// relief for one child and the solidarity levy both add up, each as its own statute counts it.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

struct DochodyOsoby {
  // Art. 27 ust. 1 (the scale): PIT-36 (with the minor children's income) or PIT-37, the
  // person's column, less the social contributions deducted from it.
  Liczba skala;
  // Art. 30c (PIT-36L): the business income, and what is deducted from it: the loss of earlier
  // years, the social contributions and the health contributions.
  Liczba liniowy, stratyLiniowego, skladkiLiniowego, zdrowotneLiniowego;
  // Art. 30b (PIT-38): the income of part C (securities and derivatives) and of part E
  // (virtual currencies).
  Liczba kapitalowe;
};

// Person `osoba`'s (1, 2) incomes from every return of the set that person files: a joint
// PIT-36 or PIT-37 is the taxpayer's and gives the spouse the second column. Only the returns
// the set's flags hold are looked up; a lump-sum PIT-28 taxes revenue, not income, and is not
// read.
DochodyOsoby DochodyOsobyZZestawu(const FormularzZestawienie& z, int osoba);

}  // namespace qv
