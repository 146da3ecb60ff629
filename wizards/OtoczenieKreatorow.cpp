#include "wizards/OtoczenieKreatorow.h"

#include <chrono>
#include <ctime>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/UruchomieniaFormularzy.h"

namespace qv {

void OtoczenieKreatorow::zakonczFormularzJesliOtwarty() const {
  if (!(jestFormularz && jestFormularz())) return;
  if (zakonczenieFormularza) zakonczenieFormularza();
  if (usunZakladki) usunZakladki();
}

bool OtoczenieKreatorow::uruchomFormularz(const WywolanieFormularza& w) const {
  if (uruchom) return uruchom(w);
  return UruchomFormularz(w);
}

void OtoczenieKreatorow::uzupelnijFormularz(const std::string& kod) const {
  if (uzupelnij) {
    uzupelnij(kod);
    return;
  }
  // A form whose module is not built was never opened, so there is nothing to complete.
  if (const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod); m && m->Uzupelnij) m->Uzupelnij();
}

std::string OtoczenieKreatorow::chwila() const {
  if (teraz) return teraz();
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char bufor[32];
  std::strftime(bufor, sizeof bufor, "%Y.%m.%d %H:%M:%S", &tm);
  return bufor;
}

}  // namespace qv
