#pragma once
// PIT/IP's row of the module table (ModulyFormularzy.h): everything the program finds of PIT/IP,
// the 5 % tax it hands to PIT-36 and PIT-36L among them, it finds here.

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

ModulFormularza ModulPitIP();

}  // namespace qv
