#pragma once
// The program's options: the core library's options plus the payroll-rules set. The rules
// set comes from an outside library; its class is found in a table of factories that such a
// library fills (never by compiling a name), and a missing one leaves the set empty.

#include <functional>
#include <memory>

#include "platform/settings/OpcjeRdzenia.h"

namespace qv {

class ZasadyPlacyZestaw {
 public:
  virtual ~ZasadyPlacyZestaw() = default;
  virtual void uaktualnij() = 0;
};

using FabrykaZasadPlacy = std::function<std::unique_ptr<ZasadyPlacyZestaw>()>;
// The outside library registers its class here; an empty function removes it.
void ZarejestrujZasadyPlacy(FabrykaZasadPlacy fabryka);

class OpcjeQV : public OpcjeRdzenia {
 public:
  OpcjeQV();
  // Null when no library provides the payroll rules.
  ZasadyPlacyZestaw* oZasadyPlacy() const { return zasady_.get(); }
  OpcjeQV& uaktualnijZasadyPlacy();

 private:
  std::unique_ptr<ZasadyPlacyZestaw> zasady_;
};

}  // namespace qv
