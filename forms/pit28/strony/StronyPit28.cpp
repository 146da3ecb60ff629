/*
 * Supplies the rate labels, picks a page's builder by its number and redraws a page after a field
 * changes.
 */
#include "forms/pit28/strony/StronyPit28.h"

#include "forms/sections/PomocStron.h"

namespace qv {

// Rate column i reads element i - 1, so the repeated 8,5% and 12,5% (rental, then business) must
// both stay.
std::vector<std::string> RYCZALTSTAWKI() {
  return {"2%", "3%", "5,5%", "8,5%", "8,5%", "10%", "12%", "12,5%", "12,5%", "14%", "15%", "17%"};
}

std::shared_ptr<Formularz> ZrobStronePit28(int n, SzerokoscZakladekPit28 zakladki) {
  using Zrob = std::shared_ptr<Formularz> (*)(SzerokoscZakladekPit28);
  static constexpr Zrob kStrony[] = {ZrobPit28_1, ZrobPit28_2, ZrobPit28_3, ZrobPit28_4, ZrobPit28_5,
                                     ZrobPit28_6, ZrobPit28_7, ZrobPit28_8, ZrobPit28_9, ZrobPit28_10};
  // Page n uses entry n - 1; 0 or 11 yields a null pointer.
  if (n < 1 || n > 10) return nullptr;
  return kStrony[n - 1](zakladki);
}

void ZmianaPit28N(int wlasna, int nrStrony, int nrPola, bool wymus) {
  if (!strony::ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  strony::PrzerysujStrone(wlasna, wymus, nrPola);
}

}  // namespace qv
