#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv {

SrodowiskoFormularzy& SRODOWISKOFORMULARZY() {
  static SrodowiskoFormularzy s;
  return s;
}

}  // namespace qv
