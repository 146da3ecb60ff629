/*
 * Draws horizontal rules at fixed x; the double one takes a caller's nY from 500 to 490.
 */
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

void FORMULARZWYSWIETLSEPARATORSEKCJI(Formularz& oF, double& nY) {
  oF.Linia({165, nY}, {1930, nY});
  nY -= 10;
  oF.Linia({165, nY}, {1930, nY});
}

void FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(Formularz& oF, double nY) { oF.Linia({165, nY}, {1930, nY}); }

}  // namespace qv
