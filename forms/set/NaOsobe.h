#pragma once
// A value held once for the taxpayer and once for the spouse. Indexed by the filer number as
// the whole program counts it: [1] the taxpayer, [2] the spouse. Any other index is a fault
// of the caller and raises a run-time error rather than touching memory.

#include <array>
#include <string>

#include "platform/core/BladWykonania.h"

namespace qv {

template <class T>
class NaOsobe {
 public:
  NaOsobe() = default;
  NaOsobe(T podatnik, T malzonek) : v_{std::move(podatnik), std::move(malzonek)} {}

  T& operator[](int osoba) { return v_[indeks(osoba)]; }
  const T& operator[](int osoba) const { return v_[indeks(osoba)]; }

  friend bool operator==(const NaOsobe&, const NaOsobe&) = default;

 private:
  static std::size_t indeks(int osoba) {
    if (osoba != 1 && osoba != 2) RAISEERROR("Osoba spoza zestawienia: " + std::to_string(osoba));
    return static_cast<std::size_t>(osoba - 1);
  }
  // Both values value-initialised (false, 0, empty) one by one: clang 14, which builds the
  // sanitizer tests, crashes on "{}" here for an array of texts.
  std::array<T, 2> v_{T(), T()};
};

}  // namespace qv
