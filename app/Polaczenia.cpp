#include "app/Polaczenia.h"

#include <memory>

#include "app/StanProgramu.h"
#include "edecl/EDeklaracjaOkno.h"
#include "edecl/SerwisEDeklaracjiModelu.h"
#include "forms/engine/FormularzSrodowisko.h"
#include "forms/engine/FormularzWydruk.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/set/SerializatorAplikacji.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno) {
  // The form modules of the program.
  ZarejestrujModulPit37();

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
