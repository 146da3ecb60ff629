#pragma once
// The largest amount a form's amount field takes: the official amount types carry at most 14
// whole digits. Every place where the user types an amount that reaches a form (the form's
// fields, the wizards' slips) holds to it, so no amount is refused only by the e-declaration.

#include "platform/core/Liczba.h"

namespace qv {

inline constexpr int kCyfrCalosciKwoty = 14;

// 99 999 999 999 999 with `miejsc` decimals of nines.
inline Liczba NajwiekszaKwota(int miejsc) {
  Liczba::Mantysa m = 1;
  for (int i = 0; i < kCyfrCalosciKwoty + miejsc; ++i) m *= 10;
  return Liczba::zMantysy(m - 1, miejsc);
}

}  // namespace qv
