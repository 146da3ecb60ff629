#pragma once
// The returns that carry the incomes of the solidarity levy (art. 30h ust. 2): by the scale
// (PIT-36, PIT-37), at the linear rate (PIT-36L) and on capital gains (PIT-38). Printing or
// signing one of them names a levy due with no DSF-1 in the set (FormularzZestawienie::UwagiODaninie).

#include <string_view>

namespace qv {

inline bool ZeznanieDochodowDaniny(std::string_view kod) {
  return kod == "PIT36" || kod == "PIT37" || kod == "PIT36L" || kod == "PIT38";
}

}  // namespace qv
