#pragma once
// The ribbon's "Importuj" as the main window reaches it: a hook that the wizards' wiring
// installs (PodlaczKreatoryZestawu), called with this program's folder and the company folder
// named on the command line. The main window knows the import wizards only through it.

#include <string>

#include "platform/core/Hak.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

struct UruchomienieImportu {
  Hak<void(const std::string& katalogProgramu, const std::string& katalogZDanymiFirmy)> ImportowanieWybor{
      "URUCHOMIENIEIMPORTU.ImportowanieWybor"};
};

inline UruchomienieImportu& URUCHOMIENIEIMPORTU() { return StanPubliczny::Instancja().Czesc<UruchomienieImportu>(); }

}  // namespace qv
