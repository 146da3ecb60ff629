#pragma once
// The waiting window of a rate download: shown while the download's worker runs, with a text
// and a cancel control. The calling thread asks it, between its slices of waiting, whether the
// user has cancelled; the window lets the user's events through at that moment, so it stays
// responsive while the caller waits.
//
// The library's window folder installs the window version when the library loads; it is used
// where the calling thread is a running interface's own. Anywhere else (a batch run, a test,
// another thread) the window is the one without a screen, which nobody can cancel: the wait
// then ends with the download or with its time-out.

#include <functional>
#include <memory>
#include <string>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API OknoPobierania {
 public:
  virtual ~OknoPobierania() = default;
  virtual void ustawOpis(const std::string& opis) = 0;
  virtual std::string opis() const = 0;
  // True once the user has cancelled (and from then on).
  virtual bool anulowano() = 0;
};

// Makes a window; nullptr means "none here" and the one without a screen is used.
using FabrykaOknaPobierania = std::function<std::unique_ptr<OknoPobierania>(const std::string& opis)>;

// Installs the factory, giving back the one before it (an empty one: windows without a screen).
VIVEVODO_API FabrykaOknaPobierania UstawFabrykeOknaPobierania(FabrykaOknaPobierania fabryka);
VIVEVODO_API std::unique_ptr<OknoPobierania> NoweOknoPobierania(const std::string& opis);

}  // namespace vivevodo
