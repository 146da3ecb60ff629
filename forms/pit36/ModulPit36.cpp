#include "forms/pit36/ModulPit36.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/strony/SumatoryPit36.h"

namespace qv {

ModulFormularza ModulPit36() {
  ModulFormularza m;
  m.kod = std::string(kKodPit36);
  m.Inicjalizuj = InicjalizujFormularzDanePIT36;
  m.Oblicz = ObliczFormularzDanePIT36;
  m.ZmienionoDodatkoweSumatory = ZmienionoDodatkoweSumatoryPit36;
  m.ZarejestrujSumatory = ZarejestrujSumatoryPit36;
  m.eDeklaracje = {{"EDeklaracjaPit36", true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit36>(fd); }}};
  return m;
}

}  // namespace qv
