#pragma once
// The two pages of the test form of FormularzTestowy.h, put into STRONY() as F(1) and F(2),
// with fields matching the module's table. Page 1 has 4 slots (slot 4 empty), page 2 has 4.

#include "forms/engine/strona/CPole.h"
#include "tests/forms/engine/dane/FormularzTestowy.h"

namespace qv::test {

void ZbudujStrony();
CPole& PoleStrony(int strona, int pole);

}  // namespace qv::test
