#include "wizards/OtoczenieKreatorow.h"

#include <chrono>
#include <ctime>

#include "forms/set/UruchomieniaFormularzy.h"

namespace qv {

void OtoczenieKreatorow::zakonczFormularzJesliOtwarty() const {
  if (!(jestFormularz && jestFormularz())) return;
  if (zakonczenieFormularza) zakonczenieFormularza();
  if (usunZakladki) usunZakladki();
}

bool OtoczenieKreatorow::uruchomFormularz(const WywolanieFormularza& w) const {
  if (uruchom) return uruchom(w);
  return UruchomieniaFormularzy::Instancja().Uruchom_(w);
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
