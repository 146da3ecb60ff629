#pragma once
// ORD-ZU's row of the module table (ModulyFormularzy.h): everything the program finds of the
// correction justification, the attaching and detaching the main returns ask for among them.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulOrdZu();

}  // namespace qv
