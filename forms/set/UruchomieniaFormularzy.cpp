#include "forms/set/UruchomieniaFormularzy.h"

#include <map>

#include "forms/engine/dane/ModulyFormularzy.h"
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

std::string TekstFormularzNiedostepny(std::string_view kod) {
  return "Formularz " + NazwaFormularza(kod) + " nie jest jeszcze dostępny w tej wersji programu.";
}

bool UruchomFormularz(const WywolanieFormularza& w) {
  // A form whose module (or whose window) is not built yet is said to be so; the program's own
  // rows are complete (the wiring's check).
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(w.kod);
  if (!m || !m->Uruchom) {
    POWIADOMIENIE(TekstFormularzNiedostepny(w.kod));
    return false;
  }
  return m->Uruchom(w.argumenty);
}

}  // namespace qv
