#include "forms/sections/KreatorySekcji.h"

namespace qv {

KreatorySekcji& KREATORYSEKCJI() {
  static KreatorySekcji k;
  return k;
}

CPole::Akcja AkcjaKreatorUS() {
  return [](int, int, int) {
    if (const auto& k = KREATORYSEKCJI().KreatorUS) k();
  };
}

CPole::Akcja AkcjaKreatorOPP() {
  return [](int, int, int) {
    if (const auto& k = KREATORYSEKCJI().KreatorOPP) k();
  };
}

}  // namespace qv
