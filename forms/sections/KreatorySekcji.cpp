#include "forms/sections/KreatorySekcji.h"

#include "platform/core/StanPubliczny.h"

namespace qv {

KreatorySekcji& KREATORYSEKCJI() { return StanPubliczny::Instancja().Czesc<KreatorySekcji>(); }

CPole::Akcja AkcjaKreatorUS() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorUS(); };
}

CPole::Akcja AkcjaKreatorOPP() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorOPP(); };
}

CPole::Akcja AkcjaKreatorDzieci() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorDzieci(); };
}

CPole::Akcja AkcjaKreatorDS(int strona, int poleDzialu) {
  return [strona, poleDzialu](int, int, int) { KREATORYSEKCJI().KreatorDS(strona, poleDzialu); };
}

}  // namespace qv
