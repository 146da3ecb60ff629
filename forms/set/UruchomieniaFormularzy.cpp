#include "forms/set/UruchomieniaFormularzy.h"

#include <map>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/Hak.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

std::string NazwaFormularza(std::string_view kod) {
  static const std::map<std::string, std::string, std::less<>> nazwy = {
      {"PIT36", "PIT-36"},  {"PIT37", "PIT-37"},   {"PIT38", "PIT-38"},   {"PIT39", "PIT-39"},   {"DSF1", "DSF-1"},
      {"PIT36L", "PIT-36L"}, {"PIT28", "PIT-28"},  {"PIT28B", "PIT-28/B"}, {"PITB", "PIT/B"},     {"PITBR", "PIT/BR"},
      {"PITIP", "PIT/IP"},  {"PITMIT", "PIT/MIT"}, {"PITDS", "PIT/DS"},   {"PITZ", "PIT/Z"},     {"PITO", "PIT/O"},
      {"ORDZU", "ORD-ZU"},  {"PITD", "PIT/D"},     {"PIT2K", "PIT-2K"},   {"PITZG", "PIT/ZG"},   {"PITM", "PIT/M"},
  };
  auto it = nazwy.find(kod);
  return it != nazwy.end() ? it->second : std::string(kod);
}

void ModulNiepodlaczony(std::string_view kod) { BrakPodlaczenia("moduł formularza " + NazwaFormularza(kod)); }

bool UruchomFormularz(const WywolanieFormularza& w) {
  // Every form of the program has its row with its window (the wiring's check): one without is
  // an internal fault.
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(w.kod);
  if (!m || !m->Uruchom) ModulNiepodlaczony(w.kod);
  return m->Uruchom(w.argumenty);
}

}  // namespace qv
