#include "app/DrukarkaProgramu.h"

#include "app/SerializatorOkna.h"

namespace qv {

bool DrukarkaProgramu::wyborDrukarki() {
  // Qt's dialog proposes its file in the current folder (when it lies in the home folder).
  KatalogRoboczyDialogu katalog(KatalogDialogu());
  return DrukarkaQt::wyborDrukarki();
}

}  // namespace qv
