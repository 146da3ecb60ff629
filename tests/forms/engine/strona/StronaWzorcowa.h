#pragma once
// A specimen form page holding every field kind, every choice mark, date and month cells,
// digit cells, a wrapped text, the banner and the page-number box. The golden log, the
// golden renders and the drawing benchmark all draw it.

#include <memory>

#include "forms/engine/strona/Formularz.h"

namespace qv::test {

// The page at `szerokosc` x `wysokosc` device units (2100 x 2950 gives a log in form units;
// 800 x 1123 the screen page). Field 5 is the active one, with the cursor after "12".
std::unique_ptr<Formularz> StronaWzorcowa(double szerokosc, double wysokosc);

}  // namespace qv::test
