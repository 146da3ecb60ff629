/*
 * Supplies the defaults and the self-check of the wizards' environment. A hook that is set takes
 * precedence; otherwise launching and completing a form go to the form modules and the time comes
 * from the system clock.
 */
#include "wizards/OtoczenieKreatorow.h"

#include <chrono>
#include <ctime>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/UruchomieniaFormularzy.h"

namespace qv {

void OtoczenieKreatorow::zakonczFormularzJesliOtwarty() const {
  // An empty jestFormularz counts as no form open, so neither step below runs.
  if (!(jestFormularz && jestFormularz())) return;
  if (zakonczenieFormularza) zakonczenieFormularza();
  if (usunZakladki) usunZakladki();
}

bool OtoczenieKreatorow::uruchomFormularz(const WywolanieFormularza& w) const {
  // The hook replaces the launcher completely: its false is returned as it is, with no second try
  // through UruchomFormularz().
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

std::vector<std::string> OtoczenieKreatorow::Braki() const {
  std::vector<std::string> braki;
  // Collects the empty entries rather than stopping at the first; with petlaModalna alone unset
  // the result is the single text OtoczenieKreatorow.petlaModalna.
  const auto wymagaj = [&](bool jest, const char* nazwa) {
    if (!jest) braki.push_back(std::string("OtoczenieKreatorow.") + nazwa);
  };
  // The cast is needed because std::function converts to bool only explicitly. A new required hook
  // needs its own line here to be reported.
  wymagaj(static_cast<bool>(aktywneZestawienie), "aktywneZestawienie");
  wymagaj(static_cast<bool>(opublikujZestawienie), "opublikujZestawienie");
  wymagaj(static_cast<bool>(jestFormularz), "jestFormularz");
  wymagaj(static_cast<bool>(zakonczenieFormularza), "zakonczenieFormularza");
  wymagaj(static_cast<bool>(usunZakladki), "usunZakladki");
  wymagaj(static_cast<bool>(stworzMenu), "stworzMenu");
  wymagaj(static_cast<bool>(zmienNazwe), "zmienNazwe");
  wymagaj(static_cast<bool>(otworzFormularze), "otworzFormularze");
  wymagaj(static_cast<bool>(ustawDateUtworzenia), "ustawDateUtworzenia");
  wymagaj(static_cast<bool>(formularzNaEkranie), "formularzNaEkranie");
  wymagaj(static_cast<bool>(typFormularza), "typFormularza");
  wymagaj(static_cast<bool>(ktoSklada), "ktoSklada");
  wymagaj(static_cast<bool>(ustawKtoSklada), "ustawKtoSklada");
  wymagaj(static_cast<bool>(doKtoregoSklada), "doKtoregoSklada");
  wymagaj(static_cast<bool>(ktorySkladaB), "ktorySkladaB");
  wymagaj(static_cast<bool>(przekazEkran), "przekazEkran");
  wymagaj(static_cast<bool>(odswiezFormularz), "odswiezFormularz");
  wymagaj(static_cast<bool>(oddajFocus), "oddajFocus");
  wymagaj(static_cast<bool>(widokPomocnika), "widokPomocnika");
  wymagaj(static_cast<bool>(pokazOknoEdycji), "pokazOknoEdycji");
  wymagaj(static_cast<bool>(petlaModalna), "petlaModalna");
  return braki;
}

std::string OtoczenieKreatorow::chwila() const {
  if (teraz) return teraz();
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  // Fills the local tm instead of a buffer shared between threads. With a four-digit year the text
  // has 19 characters, so it fits bufor with its terminator.
  localtime_r(&t, &tm);
  char bufor[32];
  std::strftime(bufor, sizeof bufor, "%Y.%m.%d %H:%M:%S", &tm);
  return bufor;
}

}  // namespace qv
