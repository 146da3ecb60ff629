/*
 * Builds the rows of the program's forms and installs them in the module table. ModulyProgramu()
 * makes new rows on each call and adds a printout rule to those that need it.
 * ZarejestrujModulyProgramu() then moves the rows whose codes are not yet known into the table.
 */
#include "forms/ModulyProgramu.h"

#include "forms/attachments/pitb/ModulPitB.h"
#include "forms/attachments/pitbr/ModulPitBR.h"
#include "forms/attachments/pitd/ModulPitD.h"
#include "forms/attachments/pitip/ModulPitIP.h"
#include "forms/attachments/pitds/ModulPitDS.h"
#include "forms/attachments/pito/ModulPitO.h"
#include "forms/attachments/pitzg/ModulPitZG.h"
#include "forms/attachments/pitz/ModulPitZ.h"
#include "forms/attachments/pitm/ModulPitM.h"
#include "forms/attachments/pitmit/ModulPitMIT.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/pit28/ModulPit28.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/pit38/ModulPit38.h"
#include "forms/pit39/ModulPit39.h"
#include "forms/pit36l/ModulPit36L.h"
#include "forms/sections/dane/WniosekOPP.h"

namespace qv {

std::vector<ModulFormularza> ModulyProgramu() {
  std::vector<ModulFormularza> m;
  m.push_back(ModulPit37());
  m.push_back(ModulPitO());
  m.push_back(ModulPitD());
  m.push_back(ModulPit2K());
  m.push_back(ModulOrdZu());
  m.push_back(ModulPit28());
  m.push_back(ModulPit28B());
  m.push_back(ModulDsf1());
  m.push_back(ModulPit36());
  m.push_back(ModulPitB());
  m.push_back(ModulPitBR());
  m.push_back(ModulPitZG());
  m.push_back(ModulPit38());
  m.push_back(ModulPit39());
  m.push_back(ModulPitIP());
  m.push_back(ModulPitDS());
  m.push_back(ModulPitZ());
  m.push_back(ModulPitM());
  m.push_back(ModulPitMIT());
  m.push_back(ModulPit36L());
  // Every main return's printout leaves out the request for 1.5 % its document does not send.
  for (ModulFormularza& r : m)
    if (r.zeznanie && r.zeznanie->pozycjaKRS > 0 && !r.PozaEDeklaracja)
      r.PozaEDeklaracja = [krs = r.zeznanie->pozycjaKRS](const FormularzDane& fd) {
        // With krs 10, positions 10 to 13 are left out unless the document carries the request.
        // The number is captured by value because the row is moved afterwards. A row that brings
        // its own rule keeps it.
        return WniosekOPPWDeklaracji(fd, krs) ? std::vector<int>{} : std::vector<int>{krs, krs + 1, krs + 2, krs + 3};
      };
  return m;
}

void ZarejestrujModulyProgramu() {
  RejestrModulow& r = RejestrModulow::Instancja();
  for (ModulFormularza& m : ModulyProgramu()) {
    // A repeated call finds the codes present, so it neither replaces rows nor registers their
    // sheets again.
    if (r.Znajdz(m.kod)) continue;
    // Copied before the move, which may leave m empty, and called only once the row is in the
    // table.
    auto sumatory = m.ZarejestrujSumatory;
    r.Zarejestruj(std::move(m));
    if (sumatory) sumatory();
  }
}

}  // namespace qv
