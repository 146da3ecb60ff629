#pragma once
// The two wizards that fields of the shared sections open: the tax-office wizard (the office
// field of the place-and-purpose section) and the public-benefit organisation wizard (the KRS
// field of the 1.5% request). The wizards live in a later part of the program, which installs
// them here at start-up; the sections only know these entry points. With none installed the
// field's action does nothing.

#include <functional>

#include "forms/engine/strona/CPole.h"

namespace qv {

struct KreatorySekcji {
  std::function<void()> KreatorUS;   // KreatorUS():new(): runs to its end before it returns
  std::function<void()> KreatorOPP;  // KreatorOPP():new() without arguments
};

KreatorySekcji& KREATORYSEKCJI();

// The field actions that call them, looked up when the user activates the field, so that a
// wizard installed after the page was built is still the one that opens.
CPole::Akcja AkcjaKreatorUS();
CPole::Akcja AkcjaKreatorOPP();

}  // namespace qv
