/*
 * Checks the main window from outside: its default size, layout in pixels, ribbon, title, DPI
 * scale and closing. The fixture's okno() gives a shown window, and okno(false) one left hidden.
 * Program state is reached through Stan(), while ser records the commands that reach the
 * serializer and komunikaty the messages shown to the user. Geometry is read after pending events
 * have run, because the layout follows from resize events.
 */
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "SrodowiskoOkna.h"
#include "app/QVGlowneOkno.h"
#include "platform/core/Hak.h"
#include "wizards/UruchomienieImportu.h"

using namespace qv;

using OknoTest = SrodowiskoOkna;

// A desktop exactly 1024 wide already gets the larger size, and 1000 falls back to 800 x 600.
// Centring halves the space left over: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156.
TEST(QVGlowneOkno, RozmiarDomyslnyZaleznyOdPulpitu) {
  EXPECT_EQ(DomyslnyRozmiarOkna(1024), QSize(1024, 768));
  EXPECT_EQ(DomyslnyRozmiarOkna(1920), QSize(1024, 768));
  EXPECT_EQ(DomyslnyRozmiarOkna(1000), QSize(800, 600));
  EXPECT_EQ(SRODEKOKNA({1920, 1080}, {1024, 768}), QPoint(448, 156));
}

TEST_F(OknoTest, RozmiarMinimalnyToRozmiarPoczatkowyWSkali) {
  // The scale has to be set before the window is built, since the constructor's 800 x 600 is in
  // logical units: 800 x 1.5 = 1200 and 600 x 1.5 = 900.
  DpiScale::ustawNScale(1.5);
  Okno o(QSize(800, 600));
  EXPECT_EQ(o.minimumSize(), QSize(1200, 900));
  EXPECT_EQ(o.size(), QSize(1200, 900));
  EXPECT_EQ(o.windowTitle(), "Yearender 2025");
}

TEST_F(OknoTest, UkladWstazkaPanelPasekIObszarFormularza) {
  auto o = okno();
  ASSERT_NE(o->oRibbon, nullptr);
  // The expected rectangles are worked out from the window's real size, so the test does not
  // depend on the size the fixture picks.
  const int H = o->height(), W = o->width();
  EXPECT_EQ(o->oRibbon->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(o->oRibbon->height(), 100);
  // The ribbon's bottom edge meets the form area's top edge.
  EXPECT_EQ(o->drawingArea()->geometry(), QRect(212, 100, W - 212, H - 100));
  // The panel's 200 and the split bar's 12 add up to 212, the left edge of the form area. All
  // three start under the ribbon at 100 and reach the window's bottom.
  EXPECT_EQ(o->oPanel->geometry(), QRect(0, 100, 200, H - 100));
  EXPECT_EQ(o->oSplitBar->geometry(), QRect(200, 100, 12, H - 100));
  // Logo centred at the top of the panel, the two buttons under it meeting at the middle.
  EXPECT_EQ(o->oSponsor->geometry(), QRect(0, 0, 200, 110));
  EXPECT_EQ(o->aPrzycisk[0]->geometry(), QRect(0, 110, 100, 78));
  EXPECT_EQ(o->aPrzycisk[1]->geometry(), QRect(100, 110, 100, 78));
  // Positions here are relative to the panel, not the window: logo 110 + buttons 78 = 188, and the
  // menu takes the height that is left.
  EXPECT_EQ(o->oMenu->geometry(), QRect(0, 188, 200, H - 100 - 188));
  // Both panel buttons start disabled; the logo shows its picture.
  EXPECT_FALSE(o->aPrzycisk[0]->isEnabled());
  EXPECT_FALSE(o->aPrzycisk[1]->isEnabled());
  EXPECT_FALSE(o->oSponsor->caption().isNull());
  // The empty form area says so plainly.
  ASSERT_NE(o->pustyObszar, nullptr);
  EXPECT_TRUE(o->pustyObszar->isVisible());
  // Forms are shown: the empty area says only that none is open.
  EXPECT_EQ(o->pustyObszar->text(), QStringLiteral("Brak otwartego formularza."));
  EXPECT_EQ(o->pustyObszar->geometry(), QRect(QPoint(0, 0), o->drawingArea()->size()));

  // Setting QV_ZRZUT_OKNA to a file path saves a picture of the window; no check depends on it.
  if (const char* zrzut = std::getenv("QV_ZRZUT_OKNA")) o->grab().save(zrzut);
}

TEST_F(OknoTest, UkladWJednostkachLogicznychRosnieZeSkala) {
  DpiScale::ustawNScale(1.5);
  auto o = std::make_unique<Okno>(QSize(800, 600));
  o->create(false);
  o->showNormal();
  QApplication::processEvents();
  // At 1.5 the ribbon's 100 becomes 150, the panel's 200 becomes 300, the logo's 110 becomes 165
  // and a button's 100 x 78 becomes 150 x 117.
  EXPECT_EQ(o->oRibbon->height(), 150);
  EXPECT_EQ(o->oPanel->width(), 300);
  EXPECT_EQ(o->drawingArea()->geometry().topLeft(), QPoint(312, 150));  // the split bar stays 12 px
  EXPECT_EQ(o->oSponsor->size(), QSize(300, 165));
  EXPECT_EQ(o->aPrzycisk[0]->geometry(), QRect(0, 165, 150, 117));
}

TEST_F(OknoTest, WstazkaBudowanaRazSzerokaJakPulpit) {
  auto o = okno();
  Ribbon* r = o->oRibbon;
  for (int i = 0; i < 5; ++i) {
    o->resize(900 + 40 * i, 650 + 10 * i);
    QApplication::processEvents();
  }
  // The same pointer alone would not reveal a second ribbon laid beside the first, so the children
  // with that name are counted too.
  EXPECT_EQ(o->oRibbon, r);
  EXPECT_EQ(o->findChildren<QWidget*>("oRibbon").size(), 1);
  ASSERT_EQ(r->tabs().size(), 1u);
  EXPECT_EQ(r->tabs()[0]->sections.size(), 4u);
  EXPECT_EQ(r->przyciski().size(), 14u);
  // Being at least as wide as the desktop, the ribbon need not grow when the window is widened.
  EXPECT_GE(r->width(), QGuiApplication::primaryScreen()->geometry().width());
  EXPECT_GE(r->width(), o->drawingArea()->width());
  EXPECT_EQ(r->y(), 0);

  QStringList podpisy;
  for (auto* b : r->przyciski()) podpisy << b->name;
  EXPECT_EQ(podpisy, (QStringList{"Nowy", "Otwórz", "Zapisz", "Drukuj", "Korekta", "Opcje", "Dane osobowe",
                                   "Urzędy skarbowe", "PIT-11, PIT-40A/11A", "Importuj", "Dzieci", "Wybierz",
                                   "Wyszukaj", "Zestawienie e-deklaracji"}));
  QStringList sekcje;
  // A plus marks a compactable section, so one list checks names, order and the flag together.
  for (auto& s : r->tabs()[0]->sections) sekcje << s->name + (s->compactable ? "+" : "");
  EXPECT_EQ(sekcje, (QStringList{"Plik", "Dane+", "1,5% podatku+", "E-Deklaracje"}));
}

TEST_F(OknoTest, StanyWstazkiBezZestawuZOtwartymIWyslanym) {
  auto o = okno();
  Ribbon* r = o->oRibbon;
  // The test changes the state directly, so the ribbon must be refreshed before its buttons are
  // read.
  auto wlaczone = [&] {
    r->odswiez();
    QStringList w;
    for (auto* b : r->przyciski())
      if (b->widget()->isEnabled()) w << b->name;
    return w;
  };
  EXPECT_EQ(wlaczone(), (QStringList{"Nowy", "Otwórz", "Opcje", "Wyszukaj"}));
  // A set still being set up counts as none.
  otworzZestaw();
  zestaw->zainicjalizowany = false;
  EXPECT_EQ(wlaczone(), (QStringList{"Nowy", "Otwórz", "Opcje", "Wyszukaj"}));
  zestaw->zainicjalizowany = true;
  EXPECT_EQ(wlaczone(), (QStringList{"Nowy", "Otwórz", "Zapisz", "Drukuj", "Opcje", "Dane osobowe",
                                      "Urzędy skarbowe", "PIT-11, PIT-40A/11A", "Importuj", "Dzieci", "Wybierz",
                                      "Wyszukaj", "Zestawienie e-deklaracji"}));
  // With a reference number the set can still be saved and printed, but the six data-entry
  // commands go off and "Korekta" comes on.
  zestaw->numerReferencyjny = true;
  EXPECT_EQ(wlaczone(),
            (QStringList{"Nowy", "Otwórz", "Zapisz", "Drukuj", "Korekta", "Opcje", "Wyszukaj", "Zestawienie e-deklaracji"}));
  // Every button with a condition has a disabled picture; the others have none.
  for (auto* b : r->przyciski()) EXPECT_EQ(bool(b->canActivate), b->imageDisabled.has_value()) << b->name.toStdString();
}

TEST_F(OknoTest, PrzyciskiWstazkiWolajaPolecenia) {
  auto o = okno();
  otworzZestaw();
  // Qt ignores click() on a disabled button, so the buttons that need an open set must be
  // refreshed first.
  o->oRibbon->odswiez();
  o->oRibbon->przycisk("Nowy")->widget()->click();
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"nowy"}));
  // A wizard the wiring did not install is an internal fault, never a silent nothing.
  EXPECT_THROW(Stan().punkty.KreatorDO(), BladWewnetrzny);
  int ile = 0;
  Stan().punkty.KreatorDO = [&] { ++ile; };
  o->oRibbon->przycisk("Dane osobowe")->widget()->click();
  EXPECT_EQ(ile, 1);
  // "Importuj" reaches the import wizards through their hook, with the program's folder and the
  // command line's company folder; a hook nobody installed is an internal fault.
  EXPECT_THROW(Stan().punkty.ImportowanieWybor(), BladWewnetrzny);
  std::vector<std::string> import;
  URUCHOMIENIEIMPORTU().ImportowanieWybor = [&](const std::string& program, const std::string& firma) {
    import = {program, firma};
  };
  // The folders are set after the hook is installed, so the hook must receive the values in force
  // at the click.
  Stan().KatalogProgramu = "/opt/qv";
  Stan().cKatalogZDanymiFirmy = "/dane/firma";
  o->oRibbon->przycisk("Importuj")->widget()->click();
  EXPECT_EQ(import, (std::vector<std::string>{"/opt/qv", "/dane/firma"}));
  EXPECT_EQ(Okno::adresWyszukiwarkiOPP(), "www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp");
  // With no desktop opener to be found the page cannot open, and the user is told where to go.
  const std::string sciezka = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/nonexistent", 1);
  // Earlier messages are dropped so that the count below covers this click alone.
  komunikaty->wyczysc();
  o->oRibbon->przycisk("Wyszukaj")->widget()->click();
  ::setenv("PATH", sciezka.c_str(), 1);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst.rfind("Nie udało się otworzyć strony "
                                               "https://www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp w przeglądarce",
                                               0),
            0u)
      << komunikaty->wpisy()[0].tekst;
}

TEST_F(OknoTest, TytulZNazwyZestawu) {
  auto o = okno(false);
  // Surrounding spaces are trimmed, and a blank name leaves the program's name alone. "[*]" is
  // Qt's placeholder for the modified mark, which windowTitle() returns as it stands.
  const std::pair<const char*, const char*> przypadki[] = {
      {"  Kowalscy 2025  ", "Kowalscy 2025[*] - Yearender 2025"},
      {"   ", "Yearender 2025"},
      {"", "Yearender 2025"},
      {"Nowak", "Nowak[*] - Yearender 2025"},
  };
  for (auto [n, t] : przypadki) EXPECT_EQ(o->ustawNazwe(n).windowTitle().toStdString(), t) << n;
}

TEST_F(OknoTest, WlasciwosciSkaliDpi) {
  auto o = okno(false);
  // With no argument or nullopt the call only reads; with a value it sets and returns the new one.
  EXPECT_EQ(o->DpiScale(), 1.0);
  EXPECT_EQ(o->DpiScale(std::nullopt), 1.0);
  EXPECT_EQ(o->DpiScale(1.25), 1.25);
  EXPECT_EQ(o->DpiScale(), 1.25);
  EXPECT_FALSE(o->DpiScaleUseSystemSettings());
  EXPECT_FALSE(o->DpiScaleUseSystemSettings(std::nullopt));
  EXPECT_TRUE(o->DpiScaleUseSystemSettings(true));
  // Turning the system settings on replaces the 1.25 set by hand.
  EXPECT_EQ(o->DpiScale(), DpiScale::SystemScale());
}

TEST_F(OknoTest, PokazaneZmaksymalizowane) {
  auto o = std::make_unique<Okno>(QSize(800, 600));
  o->create(true);
  QApplication::processEvents();
  EXPECT_TRUE(o->isVisible());
  EXPECT_TRUE(o->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(o->getFrameState(), 2);
  EXPECT_NE(o->oRibbon, nullptr);
  // The window registers itself as the main one; the test never assigns GOkno.
  EXPECT_EQ(Stan().GOkno, o.get());
}

TEST_F(OknoTest, UkryteOknoJestOknemGlownymIBezWstazki) {
  auto o = okno(false);
  EXPECT_FALSE(o->isVisible());
  EXPECT_EQ(Stan().GOkno, o.get());
  EXPECT_EQ(o->oRibbon, nullptr);  // built by the first resize event only
}

TEST_F(OknoTest, ZamkniecieAnulowaneZostawiaOkno) {
  auto o = okno();
  ser->zamknijOdpowiedz = false;
  EXPECT_FALSE(o->close());
  EXPECT_TRUE(o->isVisible());
  ser->zamknijOdpowiedz = true;
  EXPECT_TRUE(o->close());
  EXPECT_FALSE(o->isVisible());
  // The serializer is asked once per attempt, the refused one included.
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"zamknij", "zamknij"}));
}

TEST_F(OknoTest, PrzesuniecieRozdzielaczaCentrujeZawartoscPanelu) {
  auto o = okno();
  o->oSplitBar->przesunDo(300);
  QApplication::processEvents();
  EXPECT_EQ(o->oPanel->width(), 300);
  EXPECT_EQ(o->drawingArea()->geometry().left(), 312);
  EXPECT_EQ(o->drawingArea()->geometry().right(), o->width() - 1);
  // An even width centred in 300 has its middle between pixels 149 and 150, and QRect::center()
  // rounds down. Likewise right() is the last pixel inside, hence the + 1 below.
  EXPECT_EQ(o->oSponsor->geometry().center().x(), 150 - 1);
  EXPECT_EQ(o->aPrzycisk[0]->geometry().right() + 1, 150);
  EXPECT_EQ(o->aPrzycisk[1]->x(), 150);
  EXPECT_EQ(o->oMenu->width(), 300);
}

TEST_F(OknoTest, PrzyciskiPaneluDzialajaPoWlaczeniu) {
  auto o = okno();
  int dolacz = 0;
  Stan().punkty.DolaczFormularz = [&] { ++dolacz; };
  QTest::mouseClick(o->aPrzycisk[0], Qt::LeftButton);
  EXPECT_EQ(dolacz, 0);  // disabled until a set is open
  // Enabled by hand, as this test opens no set.
  o->aPrzycisk[0]->enable();
  QTest::mouseClick(o->aPrzycisk[0], Qt::LeftButton);
  EXPECT_EQ(dolacz, 1);
  o->aPrzycisk[1]->enable();
  QTest::mouseClick(o->aPrzycisk[1], Qt::LeftButton);
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);  // detach: not available yet, and says so
}

// At the first, unmaximised size (1024 wide) every button of the ribbon keeps its caption, each
// line of it whole within the button, under its icon.
TEST_F(OknoTest, WstazkaZPodpisamiPrzy1024) {
  auto o = okno();
  o->resize(1024, 768);
  QApplication::processEvents();
  Ribbon* r = o->oRibbon;
  for (auto* b : r->przyciski()) {
    QToolButton* w = b->widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << b->name.toStdString();
    const QStringList linie = w->text().split(QLatin1Char('\n'));
    // Joining the lines with spaces must give the name back, so a caption may be broken only where
    // it had a space.
    EXPECT_EQ(linie.join(QLatin1Char(' ')), b->name);
    for (const QString& l : linie) EXPECT_LE(w->fontMetrics().horizontalAdvance(l), w->width()) << l.toStdString();
    // The bound is the window's width, because the ribbon itself may run on past the window's
    // edge.
    EXPECT_LE(w->geometry().right(), 1024) << b->name.toStdString();
  }
}
