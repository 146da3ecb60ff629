/*
 * Draws the description cell and the person column heads that share the edge at x 1430, and picks
 * a page's maker by its number.
 */
#include "forms/pit37/strony/StronyPit37Pomoc.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "platform/core/Liczba.h"

namespace qv::pit37 {

void OpisWiersza(Formularz& strona, double gora, double wysokosc, std::initializer_list<std::string_view> linie) {
  strona.Prost({kLewa, gora - wysokosc}, {1430, gora});
  // The text runs from x 175 to 1420, which leaves 10 before the cell's right edge.
  LinieOpisu(strona, 175, gora - 30, 1245, linie);
}


void NaglowkiKolumn(Formularz& strona, double gora, double wysokosc) {
  const double dol = gora - wysokosc;
  strona.Prost({1430, dol}, {1680, gora});
  strona.Prost({1680, dol}, {kPrawa, gora});
  // Captions are placed from the top and units from the bottom: at height 80 they lie 25 apart, at
  // 55 they would share one line.
  strona.Tekst({1430, gora - 55}, 250, 36, "podatnik", false, true);
  strona.Tekst({1680, gora - 55}, 250, 36, "małżonek", false, true);
  strona.Tekst({1430, dol}, 230, kTekstDrobny, "zł,  gr", true);
  strona.Tekst({1680, dol}, 230, kTekstDrobny, "zł,  gr", true);
}

}  // namespace qv::pit37

namespace qv {

std::shared_ptr<Formularz> ZrobStronePit37(int nrStrony, bool wspolne, SzerokoscZakladek zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit37(wspolne, zakladki);
    case 2: return ZrobPit37_2(wspolne, zakladki);
    case 3: return ZrobPit37_3(wspolne, zakladki);
    case 4: return ZrobPit37_4(wspolne, zakladki);
    case 5: return ZrobPit37_5(wspolne, zakladki);
    // A number outside 1 to 5 gives a null page, so callers must test the result; a further page
    // needs its own case here and a higher kStron.
    default: return nullptr;
  }
}

}  // namespace qv
