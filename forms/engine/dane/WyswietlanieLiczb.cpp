/*
 * Formats the absolute value and puts the sign back afterwards, so the digit grouping never meets
 * a minus.
 */
#include "forms/engine/dane/WyswietlanieLiczb.h"

#include <string>

#include "platform/core/GrupujCyfry.h"

namespace qv {

std::string MAGICZNALICZBAWYSWIETLANIA(const Liczba& n, std::optional<int> miejsc) {
  const int d = miejsc.value_or(2);
  const int pokazane = d >= 2 && d <= 6 ? d : 4;
  const std::string t = GrupujCyfry(n.abs().tekst(pokazane));
  return n.ujemna() ? "-" + t : t;
}

std::string KwotaDoOdczytu(const Liczba& kwota) {
  std::string t = MAGICZNALICZBAWYSWIETLANIA(kwota, 2);
  // The grouping adds only blanks, so the "." found here is the decimal point: "-1 234.50" becomes
  // "-1 234,50".
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

std::string MAGICZNALICZBAWYSWIETLANIACALA(const Liczba& n) {
  const std::string t = GrupujCyfry(n.abs().tekst(0));
  return n.ujemna() ? "-" + t : t;
}

}  // namespace qv
