/*
 * Fills in the row by which the engine reaches ORD-ZU: each hook forwards to a function of the
 * calculation, the page, the launcher or the e-declaration. The launch hooks differ only in how
 * they name the filer and the main return. The offer set last hands out the function that attaches
 * and detaches the form.
 */
#include "forms/other/ordzu/ModulOrdZu.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/other/ordzu/edeklaracja/EDeklaracjaOrdZu.h"
#include "forms/other/ordzu/oblicz/PozycjeOrdZu.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/other/ordzu/strony/StronaOrdZu.h"
#include "forms/other/ordzu/strony/UruchomOrdZu.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

ModulFormularza ModulOrdZu() {
  ModulFormularza m(KodOrdZu());
  // After the return it justifies, which it reads.
  m.kolej = 4;
  m.Inicjalizuj = InicjalizujFormularzDaneOrdZU;
  m.Oblicz = [](FormularzDane& fd, int nPoz, int nSub, bool) { ObliczFormularzDaneOrdZU(fd, nPoz, nSub); };
  // Arguments are the filer, then the launcher number of the main return: {1, 4} opens the
  // spouse's ORD-ZU for PIT-37, and an empty list means filer 0.
  m.Uruchom = [](const std::vector<int>& a) {
    return a.size() > 1 ? UruchomOrdZU(a[0], a[1]) : UruchomOrdZU(a.empty() ? 0 : a[0]);
  };
  m.UruchomDane = [](FormularzDane& fd) { return UruchomOrdZUZFD(fd); };
  // The window keeps the main return of the ORD-ZU shown last.
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomOrdZU(kto); };
  m.Uzupelnij = UZUPELNIJORDZU;
  m.Sprawdz = SprawdzFormularzOrdZU;
  // Any nSklada but 1 counts as a couple, so subject 2 is editable in separate filing too.
  UstawStrony(m, 1, [](int, const UstawieniaStron& u) { return ZrobOrdZU(u.nSklada != 1, u.szerokoscZakladek); });
  m.eDeklaracje = {{"EDeklaracjaOrdZU", false, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaOrdZU>(fd); }}};
  OfertaOrdZu oferta;
  oferta.Skladanie = OBSLUZSKLADANIEORDZU;
  m.oferta = oferta;
  return m;
}

}  // namespace qv
