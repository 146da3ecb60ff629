// Page 3 of PIT-36: section E opens with the taxpayer's whole income table E.1 and the first
// three rows of the spouse's E.2; the page has no fields of its own.
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/pit36/strony/UruchomPit36.h"

namespace qv {

using namespace pit36;

std::shared_ptr<Formularz> ZrobPit36_3(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  auto strona = NowaStrona(78, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_3(s); };
  double y = kGora - 50 - 75;
  int k = 1;
  ZROBPIT36_DOCHODY(f, wspolne, y, k, 1);
  ZROBPIT36_DOCHODY(f, wspolne, y, k, 2, 1, 3);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_3(a, b); };
  f.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPit36(a, b, c); };
  return strona;
}

void RysujPit36_3(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 295}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2684}, 1745, 56, "E. Dochody / straty ze źródeł przychodów");
  double y = kGora - 50;
  int nPoz = 77;
  RYSUJPIT36_DOCHODY(f, y, nPoz, 1);
  RYSUJPIT36_DOCHODY(f, y, nPoz, 2, 1, 3);
  NUMERSTRONY(f, kKod, kWariant, 3, kStronPit36);
}

void ZmianaPit36_3(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(3, nrStrony, nrPola, wymus); }

}  // namespace qv
