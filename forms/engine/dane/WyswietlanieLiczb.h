#pragma once
// Numbers as the form shows them: the whole part in groups of three digits separated by one
// blank, "." before the decimals, "-" directly in front of a negative number.

#include <optional>
#include <string>

#include "platform/core/Liczba.h"

namespace qv {

// With 2, 3, 4, 5 or 6 decimals; any other count (0 and 1 included) shows 4. The sign is
// taken before rounding, so -0.001 with 2 decimals is "-0.00".
std::string MAGICZNALICZBAWYSWIETLANIA(const Liczba& n, std::optional<int> miejsc = 2);
// Rounded to a whole number, grouped: 999.6 -> "1 000", -0.4 -> "-0".
std::string MAGICZNALICZBAWYSWIETLANIACALA(const Liczba& n);
// An amount as a person reads it outside a form's page: in a notice, a wizard's page or its
// windows, as Polish writes it: złoty grouped by blanks, a comma before the grosze
// ("64 800,00", "-1 234,50"). The one rule for every such amount; a form's fields keep the
// page's own writing above.
std::string KwotaDoOdczytu(const Liczba& kwota);

}  // namespace qv
