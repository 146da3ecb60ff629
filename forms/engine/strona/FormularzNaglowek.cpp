/*
 * Draws the banner and the page-number box with fixed form-unit coordinates, keeping no state of
 * its own; the page converts them and picks the surface, which must be ready before either call.
 */
#include "forms/engine/strona/FormularzNaglowek.h"

#include <string>

#include "forms/engine/strona/Formularz.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

void ZAZAZO(Formularz& strona) {
  strona.Linia({165, 2740}, {1930, 2740});
  strona.Tekst({165, 2740}, 0, 65, "ZAZAZO");
  // Condensed to end at the page's border, inside what is printed.
  strona.Tekst({365, 2770}, 1930 - 365, 30,
               "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI DRUKOWANYMI LITERAMI, "
               "CZARNYM LUB NIEBIESKIM KOLOREM.");
}

void NUMERSTRONY(Formularz& strona, std::string_view symbol, int wariant, int nrStrony, int ileStron) {
  // Page 3 gets the box from 1530 to 1930, ending level with the banner's rule; page 4 gets 165 to
  // 565.
  const double x = nrStrony % 2 == 1 ? 1530 : 165;
  const double y = 200;
  strona.Prost({x, y}, {x + 400, y + 40});
  strona.Tekst({x + 20, y - 5}, 180, 50, Obetnij(symbol), true);
  strona.Tekst({x + 200, y}, 0, 30, "(" + STRTRIM(Liczba(wariant)) + ")");
  strona.Linia({x + 290, y}, {x + 290, y + 40});
  // Number and total meet at x + 350: the number is right-aligned there and the slash starts
  // there, so a longer number grows leftwards.
  strona.Tekst({x + 350, y - 5}, 0, 50, STRTRIM(Liczba(nrStrony)), true);
  strona.Tekst({x + 350, y}, 0, 30, "/" + STRTRIM(Liczba(ileStron)));
}

}  // namespace qv
