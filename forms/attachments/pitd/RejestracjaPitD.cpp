// Registration of the PIT/D and PIT-2K modules and their hand-over to PIT-37.
#include "forms/attachments/pitd/EDeklaracjaPitD.h"
#include "forms/attachments/pitd/OdliczeniaPitD.h"
#include "forms/attachments/pitd/Pit2K.h"
#include "forms/attachments/pitd/PitD.h"
#include "forms/attachments/pitd/UmieszczeniePitD.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit37/UslugiPit37.h"

#include <utility>

namespace qv {

void ZarejestrujModulPitD() {
  RejestrModulow& r = RejestrModulow::Instancja();
  if (!r.Znajdz(kKodPitD)) r.Zarejestruj({kKodPitD, &InicjalizujFormularzDanePITD});
  if (!r.Znajdz(kKodPit2K)) r.Zarejestruj({kKodPit2K, &InicjalizujFormularzDanePIT2K});
  ZarejestrujEDeklaracjePitD();
}

void ZainstalujPitDWPit37() {
  UslugiPit37& u = USLUGI_PIT37();
  u.odliczeniaPitD = [](FormularzZestawienie& z, int osoba, int rodzaj, int zeznanie) {
    // PIT-37's own ODLICZENIAPITD takes the set as non-const and calls this seam: the
    // reader here is the const one.
    return ODLICZENIAPITD(std::as_const(z), osoba, rodzaj, zeznanie);
  };
  u.zmianaPolDolaczeniaPitD = [](FormularzDane& fd, int osoba, int zmieniona, int pozOsoby, int pozZeznania) {
    return OBSLUZZMIANEPOLDOLACZENIAPITD(fd, osoba, zmieniona, pozOsoby, pozZeznania);
  };
  u.polaDolaczeniaFormularza = [](FormularzDane& fd, int osoba, int pozOsoby, int pozZeznania, int pozDanych,
                                  bool naEkranie) {
    OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(fd, osoba, pozOsoby, pozZeznania, pozDanych, naEkranie);
  };
}

}  // namespace qv
