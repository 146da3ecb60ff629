// Puts the self-test classes of the countries into the registry when the library loads.

#include "lib/vat/KodKraju.h"

namespace vivevodo {

namespace {

const bool kZarejestrowane = [] {
  qv::ZarejestrujXUnit("KodKrajuXUnit", [] { return std::make_unique<KodKrajuXUnit>(); });
  return true;
}();

}  // namespace

}  // namespace vivevodo
