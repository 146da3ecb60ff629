#pragma once
// The income-tax scale of 2025, which every return taxed by the scale applies to its base.

#include "platform/core/Liczba.h"

namespace qv {

// Tax on a tax base by the 2025 scale: 12% up to 120 000 zł, 32% above, less 3 600 zł,
// never below 0, not rounded (the callers round the base before and the tax after).
Liczba OBLICZPODATEKWGSKALI(const Liczba& nPodstawa);

}  // namespace qv
