#include "platform/core/BladWykonania.h"

#include "platform/core/Diagnostyka.h"

namespace qv {

void RAISEERROR(const std::string& opis) {
  DIAGNOSTYKA().trace("RAISEERROR", opis);
  throw BladWykonania(opis);
}

std::string PrzyczynaBledu(const std::exception* e) {
  if (e && dynamic_cast<const BladWykonania*>(e)) return e->what();
  return "błąd wewnętrzny programu";
}

std::string LiniaPrzyczyny(const std::string& przyczyna) {
  return "Przyczyna: " + przyczyna + (!przyczyna.empty() && przyczyna.back() == '.' ? "" : ".");
}

}  // namespace qv
