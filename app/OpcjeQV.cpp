#include "app/OpcjeQV.h"

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {
FabrykaZasadPlacy& fabryka() {
  static FabrykaZasadPlacy f;
  return f;
}
}  // namespace

void ZarejestrujZasadyPlacy(FabrykaZasadPlacy f) { fabryka() = std::move(f); }

OpcjeQV::OpcjeQV() {
  if (fabryka()) zasady_ = fabryka()();
  if (!zasady_) DIAGNOSTYKA().trace("OpcjeQV", "brak zestawu zasad płacy (ZasadyPlacyZestaw)");
}

OpcjeQV& OpcjeQV::uaktualnijZasadyPlacy() {
  if (zasady_) zasady_->uaktualnij();
  return *this;
}

}  // namespace qv
