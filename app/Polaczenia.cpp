#include "app/Polaczenia.h"

#include <memory>

#include "app/StanProgramu.h"
#include "edecl/EDeklaracjaOkno.h"
#include "edecl/SerwisEDeklaracjiModelu.h"
#include "forms/engine/FormularzSrodowisko.h"
#include "forms/engine/FormularzWydruk.h"
#include "forms/attachments/pitd/PitD.h"
#include "forms/attachments/pito/EDeklaracjaPitO.h"
#include "forms/attachments/pito/PozycjePitO.h"
#include "forms/attachments/pito/UslugiPitO.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/pit37/EDeklaracjaPit37.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/set/SerializatorAplikacji.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno) {
  // The form modules of the program, their e-declarations and what they hand each other.
  // Their windows are not connected yet: the forms tree says so when one is opened.
  ZarejestrujModulPit37();
  ZarejestrujEDeklaracjePit37();
  ZarejestrujModulPitD();
  ZainstalujPitDWPit37();
  ZarejestrujModulOrdZu();
  ZarejestrujModulPitO();
  ZainstalujPitO();
  ZarejestrujEDeklaracjePitO();

  // The document controller: file commands, the forms tree, recent files.
  static std::shared_ptr<Serializator> serializator;
  serializator = PodlaczSerializator(s, okno);

  // The return set's services.
  auto& uslugi = USLUGI_ZESTAWIENIA();
  uslugi.katalogProgramu = s.KatalogProgramu;
  uslugi.edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();

  // E-declarations: the preview window and the file dialogs.
  ZainstalujOknaEDeklaracji();

  // Printing of the form on screen through the chosen printer.
  static std::unique_ptr<DrukarkaQt> drukarka;
  drukarka = std::make_unique<DrukarkaQt>();
  SRODOWISKOFORMULARZY().drukarka = drukarka.get();
  ZainstalujDrukowanieFormularzy();
}

}  // namespace qv
