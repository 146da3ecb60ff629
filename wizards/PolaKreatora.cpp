#include "wizards/PolaKreatora.h"

#include "platform/core/Tekst.h"

namespace qv {

void PoleTekstowe::wpisano(std::string t) {
  if (dlugosc > 0) {
    std::u32string z = NaZnaki(t);
    if (z.size() > static_cast<std::size_t>(dlugosc)) {
      z.resize(static_cast<std::size_t>(dlugosc));
      t = ZZnakow(z);
    }
  }
  tekst = std::move(t);
  if (killInputFocus) killInputFocus();
}

}  // namespace qv
