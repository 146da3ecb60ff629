#pragma once
// What the two PIT-39 page files share. Internal to the PIT-39 pages.

#include <string_view>

#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/sections/PomocStron.h"

namespace qv::pit39 {

using strony::DodajPole;
using strony::Etykieta;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::NowaStrona;
using strony::Ramka;
using strony::Strona;

inline constexpr std::string_view kSymbol = "PIT-39";
inline constexpr int kWariant = kWariantPit39;  // the official form's variant, in the page-number box

// The change cycle of page n after field nrPola was left.
inline void ZmianaStrony(int n, int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(n, wymus, nrPola);
}

}  // namespace qv::pit39
