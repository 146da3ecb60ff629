#include "forms/set/UruchomieniaFormularzy.h"

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "platform/core/Hak.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

void ModulNiepodlaczony(std::string_view kod) { BrakPodlaczenia("moduł formularza " + NazwaFormularza(kod)); }

bool UruchomFormularz(const WywolanieFormularza& w) {
  // Every form of the program has its row with its window (the wiring's check): one without is
  // an internal fault.
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(w.kod);
  if (!m || !m->Uruchom) ModulNiepodlaczony(w.kod);
  return m->Uruchom(w.argumenty);
}

}  // namespace qv
