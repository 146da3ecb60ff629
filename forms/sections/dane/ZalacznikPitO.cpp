/*
 * Looks up copy 1 of the filer's PIT/O for the given return and answers 1 or 0.
 */
#include "forms/sections/dane/ZalacznikPitO.h"

#include <string>

#include "forms/set/FormularzZestawienie.h"

namespace qv {

int LiczbaZalacznikowPitO(const FormularzZestawienie& z, int kto, std::string_view kod) {
  if (kto != 1 && kto != 2) return 0;
  return z.ZnajdzFormularz(kto, std::string("PITO"), 1, std::string(kod)) ? 1 : 0;
}

}  // namespace qv
