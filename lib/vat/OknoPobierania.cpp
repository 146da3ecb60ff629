/*
 * Builds the waiting window through a replaceable factory held in one mutex-guarded place, and
 * falls back to a screenless window when no factory is installed or the factory returns nullptr.
 */
#include "lib/vat/OknoPobierania.h"

#include <mutex>

namespace vivevodo {

namespace {

class OknoBezEkranu : public OknoPobierania {
 public:
  explicit OknoBezEkranu(std::string opis) : opis_(std::move(opis)) {}
  void ustawOpis(const std::string& opis) override { opis_ = opis; }
  std::string opis() const override { return opis_; }
  bool anulowano() override { return false; }

 private:
  std::string opis_;
};

// Wiring, not state: the factory stays across a reset of the public state.
struct Fabryka {
  std::mutex mutex;
  FabrykaOknaPobierania f;
};
Fabryka& fabryka() {
  static Fabryka f;
  return f;
}

}  // namespace

FabrykaOknaPobierania UstawFabrykeOknaPobierania(FabrykaOknaPobierania f) {
  std::lock_guard l(fabryka().mutex);
  std::swap(fabryka().f, f);
  return f;
}

std::unique_ptr<OknoPobierania> NoweOknoPobierania(const std::string& opis) {
  FabrykaOknaPobierania f;
  {
    std::lock_guard l(fabryka().mutex);
    // The factory is copied under the lock and called after it, so it may itself install another
    // factory without deadlocking.
    f = fabryka().f;
  }
  if (f)
    if (auto o = f(opis)) return o;
  return std::make_unique<OknoBezEkranu>(opis);
}

}  // namespace vivevodo
