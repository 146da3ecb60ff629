#include "platform/ui/PostepPracy.h"

#include <utility>

namespace qv {

namespace {

FabrykaPostepu& zainstalowana() {
  static FabrykaPostepu f;
  return f;
}

class BezPostepu final : public PostepPracy {
 public:
  bool Krok(int, int, std::string_view) override { return true; }
};

}  // namespace

FabrykaPostepu UstawPostepPracy(FabrykaPostepu fabryka) { return std::exchange(zainstalowana(), std::move(fabryka)); }

std::unique_ptr<PostepPracy> ROZPOCZNIJPOSTEP(std::string_view tytul) {
  if (const FabrykaPostepu& f = zainstalowana())
    if (std::unique_ptr<PostepPracy> p = f(tytul)) return p;
  return std::make_unique<BezPostepu>();
}

}  // namespace qv
