#include "forms/other/ordzu/ModulOrdZu.h"

#include <memory>
#include <string>

#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/other/ordzu/EDeklaracjaOrdZu.h"
#include "forms/other/ordzu/PozycjeOrdZu.h"
#include "forms/other/ordzu/SkladanieOrdZu.h"
#include "forms/pit37/UslugiPit37.h"

namespace qv {

void ZarejestrujModulOrdZu() {
  if (!RejestrModulow::Instancja().Znajdz(kKodOrdZu))
    RejestrModulow::Instancja().Zarejestruj({std::string(kKodOrdZu), &InicjalizujFormularzDaneOrdZU});
  if (!RejestrEDeklaracji::Instancja().Znajdz("EDeklaracjaOrdZU"))
    RejestrEDeklaracji::Instancja().Zarejestruj(
        "EDeklaracjaOrdZU", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaOrdZU>(fd); });
  if (!USLUGI_PIT37().skladanieOrdZu)
    USLUGI_PIT37().skladanieOrdZu = [](FormularzDane& fd, int, bool korekta) {
      OBSLUZSKLADANIEORDZU(fd, std::nullopt, korekta);
    };
}

namespace {
[[maybe_unused]] const bool kZarejestrowany = (ZarejestrujModulOrdZu(), true);
}  // namespace

}  // namespace qv
