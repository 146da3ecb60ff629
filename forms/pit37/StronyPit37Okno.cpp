/*
 * Makes the PIT-37 pages and carries out the launcher's window steps, through an installed hook or
 * a fallback without a window. The launcher sizes the page slots in UtworzZakladki, fills them in
 * ZbudujStrony and, once the data are copied in, completes them in UzupelnijStrony. The pages are
 * shared through STRONY(), so these steps depend on that order.
 */
#include "forms/pit37/StronyPit37Okno.h"

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "platform/draw/Kolor.h"

namespace qv {

std::shared_ptr<Formularz> ZrobStronePit37(int nrStrony, bool wspolne, SzerokoscZakladek zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit37(wspolne, zakladki);
    case 2: return ZrobPit37_2(wspolne, zakladki);
    case 3: return ZrobPit37_3(wspolne, zakladki);
    case 4: return ZrobPit37_4(wspolne, zakladki);
    case 5: return ZrobPit37_5(wspolne, zakladki);
    default: return nullptr;
  }
}

void OknoPit37Strony::ZakonczPoprzedni() {
  if (haki_.zakonczPoprzedni) {
    haki_.zakonczPoprzedni();
    return;
  }
  STRONY().UsunStrony();
  STAN().UstawJestFormularz(false);
}

bool OknoPit37Strony::Inicjalizuj() {
  if (haki_.inicjalizuj) return haki_.inicjalizuj();
  STAN().UstawJestFormularz(true);
  return true;
}

void OknoPit37Strony::UtworzZakladki() {
  if (haki_.utworzZakladki) {
    haki_.utworzZakladki(kStronPit37);
    return;
  }
  STRONY().UstawFilosc(kStronPit37);
  auto& s = SRODOWISKOFORMULARZY();
  // A colour that is already set is kept. UruchomPit37 assigns its own FormKolor after this step
  // and before the pages are built.
  if (!s.FormSzary) s.FormSzary = Kolor::rgb(217, 217, 217);
  if (!s.FormCiemny) s.FormCiemny = Kolor::rgb(191, 191, 191);
  if (!s.FormKolor) s.FormKolor = Kolor::rgb(217, 217, 217);
}

void OknoPit37Strony::ZbudujStrony(bool wspolne) {
  const SzerokoscZakladek zakladki = haki_.szerokoscZakladek ? haki_.szerokoscZakladek() : std::nullopt;
  for (int n = 1; n <= kStronPit37; ++n) {
    std::shared_ptr<Formularz> strona = ZrobStronePit37(n, wspolne, zakladki);
    // ZrobStronePit37 gives null for a number without a case, so kStronPit37 and its switch have
    // to grow together.
    strona->nr = n;
    STRONY().UstawStrone(n, strona);
  }
  if (haki_.poZbudowaniu) haki_.poZbudowaniu();
}

void OknoPit37Strony::UzupelnijStrony() {
  // Without a Formularz in slot 1 only the identifier fields are skipped; the two calls below
  // still run.
  if (auto* f1 = dynamic_cast<Formularz*>(STRONY().F(1))) UZUPELNIJFORMULARZNIPPESEL_2(*f1);
  USTAWPOLADZIECIPIT37();
  ZMIANAPIT37KOREKTA();
}

void OknoPit37Strony::Pokaz() {
  if (haki_.pokaz) haki_.pokaz();
}

void ZainstalujStronyPit37(OknoPit37Strony::Haki haki) {
  USLUGI_PIT37().okno = std::make_shared<OknoPit37Strony>(std::move(haki));
}

}  // namespace qv
