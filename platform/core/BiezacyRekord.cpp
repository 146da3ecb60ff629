#include "platform/core/BiezacyRekord.h"

#include <mutex>

namespace qv {

namespace {
std::mutex& blokada() {
  static std::mutex m;
  return m;
}
CzytnikPolaRekordu& czytnik() {
  static CzytnikPolaRekordu c;
  return c;
}
}  // namespace

void UstawCzytnikBiezacegoRekordu(CzytnikPolaRekordu c) {
  std::lock_guard lock(blokada());
  czytnik() = std::move(c);
}

std::optional<std::string> PoleBiezacegoRekordu(std::string_view nazwaPola) {
  CzytnikPolaRekordu c;
  {
    std::lock_guard lock(blokada());
    c = czytnik();
  }
  if (!c) return std::nullopt;
  return c(nazwaPola);
}

}  // namespace qv
