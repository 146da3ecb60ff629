/*
 * Builds the payroll rules from a factory kept in the shared public state, which has to be
 * registered before an OpcjeQV is constructed.
 */
#include "app/OpcjeQV.h"

#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

namespace {
struct ZasadyPlacyProgramu {
  FabrykaZasadPlacy f;
};
FabrykaZasadPlacy& fabryka() { return StanPubliczny::Instancja().Czesc<ZasadyPlacyProgramu>().f; }
}  // namespace

void ZarejestrujZasadyPlacy(FabrykaZasadPlacy f) { fabryka() = std::move(f); }

OpcjeQV::OpcjeQV() {
  // The factory is asked only here, so registering one later does not change existing objects.
  if (fabryka()) zasady_ = fabryka()();
  if (!zasady_) DIAGNOSTYKA().trace("OpcjeQV", "brak zestawu zasad płacy (ZasadyPlacyZestaw)");
}

OpcjeQV& OpcjeQV::uaktualnijZasadyPlacy() {
  if (zasady_) zasady_->uaktualnij();
  return *this;
}

}  // namespace qv
