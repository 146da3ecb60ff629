/*
 * Keeps the engine's shared state in one object, created at the first call of STAN(), and maps
 * page numbers from 1 to list slots from 0.
 */
#include "forms/engine/StanSilnika.h"

#include <string>

#include "forms/engine/ZestawienieFormularzy.h"
#include "platform/core/BladWykonania.h"

namespace qv {

// Assigning a fresh object also lets go of the held pages and drops the installed print action.
void StanSilnika::Resetuj() { *this = StanSilnika(); }

bool StanSilnika::TrybEksperta() const { return zestawienie_ && zestawienie_->lTrybEksperta(); }

StronaPol* StanSilnika::F(int n) const {
  return n >= 1 && n <= Filosc() ? strony_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void StanSilnika::UstawFilosc(int ile) {
  // Earlier pages are dropped too.
  strony_.assign(ile > 0 ? static_cast<std::size_t>(ile) : 0, nullptr);
}

void StanSilnika::UstawStrone(int n, std::shared_ptr<StronaPol> strona) {
  if (n < 1 || n > Filosc())
    RAISEERROR("StanSilnika::UstawStrone: strona " + std::to_string(n) + " poza 1.." + std::to_string(Filosc()));
  strony_[static_cast<std::size_t>(n - 1)] = std::move(strona);
}

void StanSilnika::UsunStrony() {
  strony_.clear();
  fsum_.reset();
}

StanSilnika& STAN() {
  static StanSilnika stan;
  return stan;
}

}  // namespace qv
