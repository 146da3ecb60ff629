#pragma once
// Entry points of the commands that later parts of the program bring: the wizards, the
// composition dialogs, the e-declarations window, and the form engine's and the printing
// library's start-up hooks. Each of those brings its own when it lands; until then a command
// the user starts answers with a "not available yet" notice, and a start-up hook does nothing.

#include <functional>
#include <string>

#include "platform/settings/PlikINI.h"

namespace qv {

struct PunktyWejscia {
  // Commands (each runs modally and returns when closed; the e-declarations window is shown
  // and returns, served by the program's event loop).
  std::function<void()> DolaczFormularz;
  std::function<void()> OdlaczFormularz;
  std::function<void()> KreatorDodajUsunMalzonka;
  std::function<void()> KreatorDO;
  std::function<void()> KreatorUS;
  std::function<void()> KreatorPit11;
  std::function<void()> ImportowanieWybor;
  std::function<void()> KreatorDzieci;
  std::function<void()> KreatorOPP;
  std::function<void()> PlanEDeklaracji;
  // The gateway options window (where e-declarations go, and the addresses).
  std::function<void()> OpcjeBramki;
  // Form engine.
  std::function<void()> FORMULARZEINIT;
  // The unattended print: the engine draws pages only onto paper.
  std::function<void(bool)> BezEkranu;
  std::function<void()> ZakonczenieFormularza;
  std::function<void()> UruchomFormularzAktualny;
  // Printing library.
  std::function<void()> DRUKARKAINIT;
  std::function<void(const PlikINI&)> WCZYTAJOPCJEDRUKARKIOGOLNE;

  // Every entry set to its stand-in.
  static PunktyWejscia domyslne();
};

}  // namespace qv
