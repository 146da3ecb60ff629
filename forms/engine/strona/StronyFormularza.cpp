/*
 * Sizes, fills and drops the list of open pages that STRONY() shares through the public state;
 * UstawFilosc has to run before UstawStrone, which accepts only numbers within that size.
 */
#include "forms/engine/strona/StronyFormularza.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

void StronyFormularza::UstawFilosc(int ile) { strony_.assign(ile > 0 ? static_cast<std::size_t>(ile) : 0, nullptr); }

void StronyFormularza::UstawStrone(int n, std::shared_ptr<StronaPol> strona) {
  if (n < 1 || n > Filosc())
    RAISEERROR("StronyFormularza::UstawStrone: strona " + std::to_string(n) + " poza 1.." + std::to_string(Filosc()));
  strony_[static_cast<std::size_t>(n - 1)] = std::move(strona);
}

void StronyFormularza::UsunStrony() {
  strony_.clear();
  fsum_.reset();
  // The decisions returned are discarded, so a later DoFormularza cannot apply them to other
  // pages.
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) fd->OdbierzDecyzjeEkranu();
}

StronyFormularza& STRONY() { return StanPubliczny::Instancja().Czesc<StronyFormularza>(); }

}  // namespace qv
