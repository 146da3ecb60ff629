#pragma once
// What each form of the program is (its code, type number and names), as its row states it,
// without the forms' modules: a test's stand-in row for a form takes the form's identity from
// here, so that the identity stays written once, beside the form's row. The program's wiring
// test holds this list and ModulyProgramu() to the same forms.

#include <vector>

#include "forms/attachments/pitb/ModulPitB.h"
#include "forms/attachments/pitbr/ModulPitBR.h"
#include "forms/attachments/pitd/ModulPitD.h"
#include "forms/attachments/pitds/ModulPitDS.h"
#include "forms/attachments/pitip/ModulPitIP.h"
#include "forms/attachments/pitm/ModulPitM.h"
#include "forms/attachments/pitmit/ModulPitMIT.h"
#include "forms/attachments/pito/ModulPitO.h"
#include "forms/attachments/pitz/ModulPitZ.h"
#include "forms/attachments/pitzg/ModulPitZG.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/pit28/ModulPit28.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/pit36l/ModulPit36L.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/pit38/ModulPit38.h"
#include "forms/pit39/ModulPit39.h"

namespace qv {

inline std::vector<KodFormularza> KodyProgramu() {
  return {KodPit37(),  KodPitO(), KodPitD(),  KodPit2K(), KodOrdZu(), KodPit28(), KodPit28B(),
          KodDsf1(),   KodPit36(), KodPitB(),  KodPitBR(), KodPitZG(), KodPit38(), KodPit39(),
          KodPitIP(),  KodPitDS(), KodPitZ(),  KodPitM(),  KodPitMIT(), KodPit36L()};
}

}  // namespace qv
