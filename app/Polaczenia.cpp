#include "app/Polaczenia.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>

#include "app/DrukarkaProgramu.h"
#include "app/DrukowanieZestawienia.h"
#include "app/Okno.h"
#include "app/OknoEDeklaracji.h"
#include "app/SerializatorOkna.h"
#include "edecl/WyborPlikuZapisu.h"
#include "app/SerializatorAplikacji.h"
#include "app/SilnikFormularzyOkna.h"
#include "app/StanProgramu.h"
#include "edecl/okno/EDeklaracjaOkno.h"
#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "app/WyborZListy.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "import/ImportZQProgramu.h"
#include "platform/core/Hak.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/gui/OknoOczekiwania.h"
#include "platform/settings/UkrytePowiadomienia.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"
#include "wizards/okno/KreatoryProgramu.h"

namespace qv {

namespace {

// What the wiring keeps for the run: the document controller, the wizards' environment and
// the printer of the form on screen.
struct CzesciProgramu {
  std::shared_ptr<Serializator> serializator;
  OtoczenieKreatorow kreatory;
  std::unique_ptr<DrukarkaQt> drukarka;
};
CzesciProgramu& Czesci() { return StanPubliczny::Instancja().Czesc<CzesciProgramu>(); }

}  // namespace

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno) {
  ZainstalujUkrytePowiadomienia(s.NazwaProgramu);  // notices the user hid stay hidden in later runs
  // The XML checks follow the option read from the settings.
  UstawSprawdzajPoprawnoscDokumentowXml(!s.Opcje || s.Opcje->sprawdzajPoprawnoscDokumentowXml);

  // The form window in the main window's form area, before any set is opened.
  PodlaczSilnikFormularzy(s, okno);

  // The program's forms, one row each, with their summing sheets.
  ZarejestrujModulyProgramu();

  // The document controller: file commands, the forms tree, recent files.
  CzesciProgramu& c = Czesci();
  c.serializator = PodlaczSerializator(s, okno);
  std::weak_ptr<Serializator> ser = c.serializator;

  // The composing wizards: the new-set wizard in the controller's seam, and the commands.
  c.kreatory = PodlaczKreatoryZestawu(c.serializator, [w = &okno]() -> QWidget* { return w; });
  s.punkty.DolaczFormularz = [] { UruchomDolaczFormularz(Czesci().kreatory); };
  s.punkty.OdlaczFormularz = [] { UruchomOdlaczFormularz(Czesci().kreatory); };
  s.punkty.KreatorDodajUsunMalzonka = [] { UruchomKreatorDodajUsunMalzonka(Czesci().kreatory); };
  s.punkty.KreatorUS = [] { UruchomKreatorUS(Czesci().kreatory); };
  s.punkty.KreatorOPP = [] { UruchomKreatorOPP(Czesci().kreatory); };
  s.punkty.KreatorPit11 = [] { UruchomKreatorPit11(Czesci().kreatory); };
  s.punkty.KreatorDO = [] { UruchomKreatorDO(Czesci().kreatory); };
  s.punkty.KreatorDzieci = [] { UruchomKreatorDzieci(Czesci().kreatory); };
  // The ribbon's "E-Deklaracje": signing, sending and the UPO of the open set.
  PodlaczPlanEDeklaracji(s, c.serializator, &okno);

  // The return set's services.
  auto& uslugi = USLUGI_ZESTAWIENIA();
  uslugi.katalogProgramu = s.KatalogProgramu;
  uslugi.edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  uslugi.oknoOczekiwania = [w = &okno](const std::string& tekst) { return PokazOknoOczekiwania(tekst, w); };
  uslugi.odswiezDrzewo = [ser] {
    if (auto p = ser.lock()) p->stworzMenu();
  };
  // A set handed to another year's program: this one ends once control is back in its loop
  // (also when that happens before the loop has started).
  uslugi.zakonczProgram = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
  uslugi.importZQ = std::make_shared<import::ImportZQProgramu>();

  // The fields that open a wizard, or say that theirs is not built yet.
  KreatorySekcji& k = KREATORYSEKCJI();
  k.KreatorUS = [] { UruchomKreatorUS(Czesci().kreatory); };
  k.KreatorOPP = [] { UruchomKreatorOPP(Czesci().kreatory); };
  k.KreatorDzieci = [] { UruchomKreatorDzieci(Czesci().kreatory); };
  k.KreatorDS = [](int strona, int pole) { UruchomKreatorDS(Czesci().kreatory, strona, pole); };
  k.WyborZListy = WybierzZListy;

  // E-declarations: the preview window and the file dialogs, which start where the program's
  // own do.
  ZainstalujOknaEDeklaracji();
  UstawKatalogZapisu(KatalogDialogu);

  // Printing of the form on screen through the chosen printer; the job is named after the
  // open set.
  c.drukarka = std::make_unique<DrukarkaProgramu>();
  SRODOWISKOFORMULARZY().drukarka = c.drukarka.get();
  SRODOWISKOFORMULARZY().nazwaZestawu = [ser] {
    auto p = ser.lock();
    return p ? p->wezNazwe() : std::string(Serializator::kNazwaDomyslna);
  };
  ZainstalujDrukowanieFormularzy();
  // The whole set in one job, also to the PDF file of the unattended mode.
  uslugi.drukowanie = NoweDrukowanieZestawienia(s, *c.drukarka);
}

std::vector<std::string> BrakiPolaczen() {
  std::vector<std::string> braki = HakiNiezainstalowane();
  const RejestrModulow& r = RejestrModulow::Instancja();
  for (const ModulFormularza& m : ModulyProgramu()) {
    const ModulFormularza* zarejestrowany = r.Znajdz(m.kod);
    if (!zarejestrowany) {
      braki.push_back("moduł " + m.kod);
      continue;
    }
    for (auto& b : zarejestrowany->Braki()) braki.push_back("moduł " + b);
  }
  const UslugiZestawienia& u = USLUGI_ZESTAWIENIA();
  if (!u.edeklaracje) braki.push_back("USLUGI_ZESTAWIENIA.edeklaracje");
  if (!u.drukowanie) braki.push_back("USLUGI_ZESTAWIENIA.drukowanie");
  if (!u.importZQ) braki.push_back("USLUGI_ZESTAWIENIA.importZQ");
  if (!u.tabeleZQ) braki.push_back("USLUGI_ZESTAWIENIA.tabeleZQ");
  if (!u.uruchomProgram) braki.push_back("USLUGI_ZESTAWIENIA.uruchomProgram");
  if (!SRODOWISKOFORMULARZY().drukarka) braki.push_back("SRODOWISKOFORMULARZY.drukarka");
  // The document controller's and the wizards' environments.
  const CzesciProgramu& c = Czesci();
  if (!c.serializator) {
    braki.push_back("Serializator");
  } else {
    for (auto& b : c.serializator->otoczenie().Braki()) braki.push_back(b);
  }
  for (auto& b : c.kreatory.Braki()) braki.push_back(b);
  return braki;
}

}  // namespace qv
