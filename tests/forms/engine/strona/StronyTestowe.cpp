/*
 * Fills the shared STRONY() with two newly built pages whose fields all have one geometry and
 * differ in type, length and decimals.
 */
#include "tests/forms/engine/strona/StronyTestowe.h"

#include <memory>
#include <string>

#include "forms/engine/strona/StronyFormularza.h"

namespace qv::test {

void ZbudujStrony() {
  auto pole = [](std::string tresc, TypPola typ, int dl = 1, int ilMP = 2) {
    return std::make_unique<CPole>(ParaFormy{100, 100}, ParaFormy{400, 40}, ParaFormy{95, 95}, ParaFormy{410, 50},
                                   std::move(tresc), typ, dl, false, true, 0, false, ilMP);
  };
  auto s1 = std::make_shared<StronaPol>(4);
  s1->UstawPole(1, pole("", TypPola::Tekst, 40));
  s1->UstawPole(2, pole("", TypPola::Kwota, -1));
  s1->UstawPole(3, pole("", TypPola::Tekst, 40));
  auto s2 = std::make_shared<StronaPol>(4);
  s2->UstawPole(1, pole("", TypPola::Kwota, 100));
  s2->UstawPole(2, pole("", TypPola::Calkowita, 10, 0));
  s2->UstawPole(3, pole("", TypPola::Ptaszek));
  s2->UstawPole(4, pole("", TypPola::Ptaszek));
  s1->nr = 1;
  s2->nr = 2;
  // The count comes first, because UstawStrone throws for a page number beyond it.
  STRONY().UstawFilosc(2);
  STRONY().UstawStrone(1, s1);
  STRONY().UstawStrone(2, s2);
}

// Both numbers start at 1. Neither lookup is checked, so the page must be built and the slot
// filled: (1, 4) is not allowed.
CPole& PoleStrony(int strona, int pole) { return *STRONY().F(strona)->Pole(pole); }

}  // namespace qv::test
