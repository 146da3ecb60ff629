#pragma once
// The reliefs the law limits per person, not per return (the internet relief, thermo-
// modernisation, IKZE payments): one person's amounts in every PIT/O of the set count against
// one limit, whichever return each PIT/O belongs to and whichever column holds that person
// (his own copy, or the spouse column of a joint return). And the fact that decides the IKZE
// limit: whether the person runs a non-agricultural business, as the set shows it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// What one person has used of a per-person relief in the PIT/O other than `ta`.
struct UzyteWInnychPitO {
  Liczba kwota;
  // The codes of the returns whose PIT/O used some, each once, in the order the notice names
  // them: their names are made only for a notice that says them.
  std::vector<std::string_view> zeznania;
};

// The person's amount of the relief row `wiersz` (its taxpayer-column position) in every
// copy 1 of PIT/O of the set but `ta`, each as that copy deducts it.
UzyteWInnychPitO UzyteWInnychPitOOsoby(const FormularzZestawienie& z, const FormularzDane& ta, int osoba, int wiersz);

// The second paragraph of a limit notice: what the other returns' PIT/O used, naming them.
// Empty when nothing was used elsewhere.
std::string OpisUzytychWInnychPitO(const UzyteWInnychPitO& uzyte, const std::string& kwota);

// The person (1 taxpayer, 2 spouse) runs a non-agricultural business as the set shows it: a
// PIT-36L, a PIT/B or PIT/Z or business revenue on PIT-36 (his column of a joint one), or
// business revenue or a PIT-28/B on his PIT-28.
bool ProwadziDzialalnoscGospodarcza(const FormularzZestawienie& z, int osoba);

}  // namespace qv
