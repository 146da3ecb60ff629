#include "app/DrukarkaProgramu.h"

#include "app/SerializatorOkna.h"

namespace qv {

bool DrukarkaProgramu::wyborDrukarki() {
  // The dialog proposes its file in that folder, and the process's folder is it meanwhile.
  const std::string folder = KatalogDialogu();
  KatalogRoboczyDialogu katalog(folder);
  return DrukarkaQt::wyborDrukarki(folder);
}

}  // namespace qv
