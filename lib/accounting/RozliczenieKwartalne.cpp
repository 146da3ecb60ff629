/*
 * Maps months to quarters, names the quarter in Polish, and registers a self-check of the mapping
 * with the XUnit registry during static initialisation.
 */
#include "lib/accounting/RozliczenieKwartalne.h"

#include <memory>

namespace vivevodo {

int RozliczenieKwartalne::Kwartal(int m) {
  if (m <= 3) return 1;
  if (m <= 6) return 2;
  if (m <= 9) return 3;
  return 4;
}

std::string RozliczenieKwartalne::KwartalSlownie(int miesiac) {
  static const char* const kSlowa[] = {"pierwszy", "drugi", "trzeci", "czwarty"};
  // Kwartal answers 1 to 4 for any int, so the index stays within 0..3; month 13 gives "czwarty".
  return kSlowa[Kwartal(miesiac) - 1];
}

std::vector<qv::XUnit::Metoda> RozliczenieKwartalneXUnit::metody() { return {{"kwartal", [this] { return kwartal(); }}}; }

bool RozliczenieKwartalneXUnit::kwartal() {
  bool ok = true;
  for (int m = 1; m <= 12 && ok; ++m) ok = Assert((m - 1) / 3 + 1, RozliczenieKwartalne::Kwartal(m));
  return ok;
}

namespace {
const bool kZarejestrowane = [] {
  qv::ZarejestrujXUnit("RozliczenieKwartalneXUnit", [] { return std::make_unique<RozliczenieKwartalneXUnit>(); });
  return true;
}();
}  // namespace

}  // namespace vivevodo
