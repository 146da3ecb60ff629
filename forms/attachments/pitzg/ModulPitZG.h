#pragma once
// PIT/ZG's row of the module table (ModulyFormularzy.h): everything the program finds of
// PIT/ZG, the amounts and copies it hands to its four returns among them (OfertaPitZG), it
// finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitZG();

}  // namespace qv
