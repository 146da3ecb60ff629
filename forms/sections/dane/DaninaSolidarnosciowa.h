#pragma once
// The solidarity levy (art. 30h): 4 % of the surplus over 1 000 000 zł of a person's incomes
// taxed by the scale, at the linear rate and on capital gains, less the contributions deducted
// from them. Each person owes it and files it on a DSF-1 of his own, also beside a joint return.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

// The base: the income after the contributions less 1 000 000 zł, in whole złoty; 0 up to
// 1 000 000 zł.
Liczba PodstawaDaniny(const Liczba& dochodPoPomniejszeniach);
// The levy due on a base, less the tax paid abroad, in whole złoty (never below 0).
Liczba NaleznaDanina(const Liczba& podstawa, const Liczba& zaplaconyZaGranica = Liczba());

// Person `osoba`'s (1, 2) income of art. 30h ust. 2 after the contributions, from the returns
// of the set.
Liczba DochodDlaDaniny(const FormularzZestawienie& z, int osoba);

// For each person whose income of art. 30h passes 1 000 000 zł while the set holds no DSF-1 of
// that person: the notice naming the person, the income and the levy due.
std::vector<std::string> UwagiOBrakuDsf1(const FormularzZestawienie& z);

}  // namespace qv
