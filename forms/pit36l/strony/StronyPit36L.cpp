// The six pages of PIT-36L: pages 1 to 3 and 4 to 6 each drawn by their own file, put together
// here for the launcher and the printing.
#include "forms/pit36l/strony/StronyPit36L.h"

#include <cstddef>

#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L123.h"
#include "forms/pit36l/strony/StronyPit36L456.h"
#include "forms/sections/PomocStron.h"

namespace qv {

std::shared_ptr<Formularz> ZrobStronePit36L(int nrStrony, std::optional<double> zakladki) {
  if (nrStrony < 1 || nrStrony > kStronPit36L) return nullptr;
  if (nrStrony == 4) return ZrobPit36L_4(zakladki);
  if (nrStrony == 5) return ZrobPit36L_5(zakladki);
  if (nrStrony == 6) return ZrobPit36L_6(zakladki);
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[static_cast<std::size_t>(nrStrony - 1)], zakladki);
  Formularz& f = *strona;
  f.Tlo = [nrStrony](Formularz& s) { RysujPit36L(s, nrStrony); };
  ZrobPolaPit36L123(f, nrStrony);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36L(a, b); };
  return strona;
}

void RysujPit36L(Formularz& strona, int nrStrony) {
  if (nrStrony == 4) return RysujPit36L_4(strona);
  if (nrStrony == 5) return RysujPit36L_5(strona);
  if (nrStrony == 6) return RysujPit36L_6(strona);
  RysujPit36L123(strona, nrStrony);
}

void ZmianaPit36L(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(nrStrony, wymus, nrPola);
}

}  // namespace qv
