/*
 * Maps registry calls onto an INI file, turning root and key path into a section name and the
 * value name into a key. Each call opens the store afresh, so a query sees what was last saved.
 * One mutex guards the chosen path and is also held through a whole write, so two threads cannot
 * both read the old store and lose one another's value.
 */
#include "platform/settings/Rejestr.h"

#include <mutex>

#include "platform/core/BladWykonania.h"
#include "platform/settings/Katalogi.h"
#include "platform/settings/PlikINI.h"

namespace qv {

namespace {

std::mutex& blokada() {
  static std::mutex m;
  return m;
}
std::filesystem::path& wskazanyPlik() {
  static std::filesystem::path p;
  return p;
}

std::string nazwaKorzenia(std::uint32_t korzen) {
  switch (korzen) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    // Any other root is named by its decimal number and so gets sections of its own.
    default: return std::to_string(korzen);
  }
}

// An empty key marks a line without a key in PlikINI, so the unnamed value needs a visible name.
std::string nazwaWartosci(std::string_view nazwa) { return nazwa.empty() ? std::string("@") : std::string(nazwa); }

}  // namespace

std::filesystem::path PlikRejestru() {
  std::lock_guard lock(blokada());
  if (!wskazanyPlik().empty()) return wskazanyPlik();
  return KatalogKonfiguracjiProgramu() / "rejestr.ini";
}

void UstawPlikRejestru(std::filesystem::path plik) {
  std::lock_guard lock(blokada());
  wskazanyPlik() = std::move(plik);
}

// Outer separators are stripped and inner ones kept: "\SOFTWARE\Classes\" under HKEY_CURRENT_USER
// gives "HKEY_CURRENT_USER\SOFTWARE\Classes". A path of separators alone names the root itself.
std::string SekcjaRejestru(std::uint32_t korzen, std::string_view klucz) {
  while (!klucz.empty() && (klucz.back() == '\\' || klucz.back() == '/')) klucz.remove_suffix(1);
  while (!klucz.empty() && (klucz.front() == '\\' || klucz.front() == '/')) klucz.remove_prefix(1);
  std::string s = nazwaKorzenia(korzen);
  if (!klucz.empty()) s += "\\" + std::string(klucz);
  return s;
}

std::string QUERYREGISTRY(std::uint32_t korzen, std::string_view klucz, std::string_view nazwa) {
  PlikINI ini(PlikRejestru());
  if (!ini.wczytaj()) return {};
  return ini.czytaj(SekcjaRejestru(korzen, klucz), nazwaWartosci(nazwa), "");
}

void SETREGISTRY(std::uint32_t korzen, std::string_view klucz, std::string_view nazwa, std::string_view tekst) {
  std::lock_guard lock(blokada());  // one writer at a time inside the process
  // The path is worked out here and not by PlikRejestru(), which would lock the same non-recursive
  // mutex again.
  std::filesystem::path plik = wskazanyPlik().empty() ? KatalogKonfiguracjiProgramu() / "rejestr.ini" : wskazanyPlik();
  PlikINI ini(plik);
  if (!ini.wczytaj()) RAISEERROR("Nie można odczytać rejestru " + plik.string());
  // A value that is already there is not written again: start-up sets the same keys every time.
  if (ini.czytaj(SekcjaRejestru(korzen, klucz), nazwaWartosci(nazwa)) == tekst) return;
  ini.ustaw(SekcjaRejestru(korzen, klucz), nazwaWartosci(nazwa), tekst);
  std::string blad;
  if (!ini.zapisz(&blad)) RAISEERROR("Nie można zapisać rejestru: " + blad);
}

}  // namespace qv
