#include "platform/core/BladWykonania.h"

#include "platform/core/Diagnostyka.h"

namespace qv {

void RAISEERROR(const std::string& opis) {
  DIAGNOSTYKA().trace("RAISEERROR", opis);
  throw BladWykonania(opis);
}

}  // namespace qv
