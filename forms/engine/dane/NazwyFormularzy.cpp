/*
 * Turns a form code into the wording a reader sees, by finding the code's row and falling back to
 * the code itself.
 */
#include "forms/engine/dane/NazwyFormularzy.h"

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

std::string DazozerNazweNaPrzyjazna(std::string_view kod) {
  const KodFormularza* k = ZnajdzKodFormularza(kod);
  return k ? k->nazwaPrzyjazna : std::string(kod);
}

std::string NazwaFormularza(std::string_view kod) {
  const KodFormularza* k = ZnajdzKodFormularza(kod);
  return k ? k->nazwa : std::string(kod);
}

std::string PodpisWDrzewie(std::string_view kod) {
  const KodFormularza* k = ZnajdzKodFormularza(kod);
  if (!k) return std::string(kod);
  // A row with an empty tree caption borrows the display name.
  return k->nazwaWDrzewie.empty() ? k->nazwaPrzyjazna : k->nazwaWDrzewie;
}

std::string NazwaFormularza(std::string_view kod, const std::optional<int>& nr, const std::optional<std::string>& doF) {
  std::string n = NazwaFormularza(kod);
  // ORD-ZU is one a return: its copy number names nothing.
  if (nr && *nr > 0 && kod != "ORDZU") n += " nr " + std::to_string(*nr);
  // The parent goes through the one-argument overload, so its own copy number is never shown; an
  // empty parent adds nothing.
  if (doF && !doF->empty()) n += " (do " + NazwaFormularza(*doF) + ")";
  return n;
}

}  // namespace qv
