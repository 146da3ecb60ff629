/*
 * Finds the main return an attachment goes with by the rule in its form's row, then the person who
 * files that return.
 */
#include "forms/engine/dane/ZeznanieZalacznika.h"

#include <algorithm>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"

namespace qv {

std::optional<ZeznanieZalacznika> ZeznanieDlaZalacznika(const FormularzDane& fd, const ZestawienieFormularzy* z) {
  const KodFormularza* k = ZnajdzKodFormularza(fd.cFormularz);
  if (!k || k->zeznania.empty()) return std::nullopt;
  const auto jedno = [k](const std::string& kod) {
    // A code outside the row's list gives "", so other text in cInfo never passes for a return.
    return std::find(k->zeznania.begin(), k->zeznania.end(), kod) != k->zeznania.end() ? kod : std::string();
  };
  std::string kod;
  switch (k->wyborZeznania) {
    case WyborZeznania::Jedyne: kod = k->zeznania.front(); break;
    case WyborZeznania::ZalacznikDo: kod = fd.cZalacznikDo.value_or(""); break;
    case WyborZeznania::TrescKopii: kod = jedno(fd.cInfo); break;
    case WyborZeznania::NaglowekZestawu: {
      // The set counts from 1: 2 picks zeznania[1], while 0, for no set or no choice, leaves kod
      // empty.
      const int gdzie = z ? z->nPitDGdzie().value_or(0) : 0;
      if (gdzie >= 1 && gdzie <= static_cast<int>(k->zeznania.size()))
        kod = k->zeznania[static_cast<std::size_t>(gdzie) - 1];
      break;
    }
  }
  const int osoba = fd.KtoSklada();
  // Without a set or a return code nothing can make the return joint, so the form's own filer
  // stands.
  return ZeznanieZalacznika{kod, z && !kod.empty() ? z->KtoSkladaZeznanie(osoba, kod) : osoba};
}

}  // namespace qv
