/*
 * Fills and empties a page's numbered slots: slot n lives at index n - 1, and replacing or
 * emptying a slot destroys the field it held.
 */
#include "forms/engine/strona/StronaPol.h"

#include <string>

#include "platform/core/BladWykonania.h"

namespace qv {

CPole& StronaPol::UstawPole(int n, std::unique_ptr<CPole> pole) {
  if (n < 1 || n > ilPole() || !pole)
    RAISEERROR("StronaPol::UstawPole: slot " + std::to_string(n) + " poza 1.." + std::to_string(ilPole()));
  auto& miejsce = pole_[static_cast<std::size_t>(n - 1)];
  miejsce = std::move(pole);
  return *miejsce;
}

void StronaPol::UsunPole(int n) {
  if (n >= 1 && n <= ilPole()) pole_[static_cast<std::size_t>(n - 1)].reset();
}

}  // namespace qv
