// The program's own Qt form window, offscreen, with the engine's two-page test form: the page
// is really drawn in the form area and follows its size, and a form filled by keyboard alone,
// by mouse alone and by a paste into a multi-line group, through the program's event loop,
// keeps its values when it is closed and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "Atrapy.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/QVGrupaZakladek.h"
#include "app/SilnikFormularzyOkna.h"
#include "app/StanProgramu.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "tests/forms/engine/okno/Srodowisko.h"

namespace qv {
namespace {

class OknoQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    s = std::make_unique<test::Srodowisko>(false, false);
    qApp->installEventFilter(&filtr);
    okno = std::make_unique<Okno>(QSize(1000, 900));
    okno->create(false);
    Stan().GOkno = okno.get();
    PodlaczSilnikFormularzy(Stan(), *okno);
    // The engine starts afresh when the window is connected: the test set comes back.
    STAN().UstawAktywneZestawienie(&s->zestawienie);
    Stan().oAktywneZestawienie = std::make_shared<AtrapaZestawienia>();
    okno->showNormal();
    okno->resize(1000, 900);
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    ASSERT_TRUE(test::UruchomTestowy(0));
    QApplication::processEvents();
  }
  void TearDown() override {
    OKNO().ZamknijOkno();
    okno.reset();
    qApp->removeEventFilter(&filtr);
    s.reset();
    KoniecProgramu();
  }
  // Where a key goes as the user presses it: the widget with the focus, else the window.
  QWidget* cel() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : okno.get();
  }
  void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(cel(), k, m);
    QApplication::processEvents();
  }
  void tekst(const char* t) {
    QTest::keyClicks(cel(), t);
    QApplication::processEvents();
  }
  // A click on a field of the shown page, at the centre of its frame.
  void kliknij(int strona, int pole) {
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const Punkt p = s->Srodek(strona, pole);
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, QPoint(int(p.x), int(powierzchnia->height() - 1 - p.y)));
    QApplication::processEvents();
  }
  int pikseleStrony() {
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    if (!kontener || !kontener->isVisible()) return 0;
    const QImage obraz = kontener->grab().toImage();
    int niebiale = 0;
    for (int y = 0; y < obraz.height(); y += 7)
      for (int x = 0; x < obraz.width(); x += 7) niebiale += obraz.pixel(x, y) != qRgb(255, 255, 255);
    return niebiale;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  std::unique_ptr<test::Srodowisko> s;
  FiltrZdarzen filtr;
  std::unique_ptr<Okno> okno;
};

TEST_F(OknoQtTest, StronaJestNarysowanaIIdzieZaRozmiarem) {
  EXPECT_GT(pikseleStrony(), 0);
  EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text(), "PIT-37");
  // The form area grows with the window: the scroll bar follows the new height.
  const int przed = OKNO().oScrV->rozmiarSuwaka;
  okno->resize(1200, 1100);
  QApplication::processEvents();
  EXPECT_GT(OKNO().oScrV->rozmiarSuwaka, przed);
  EXPECT_GT(pikseleStrony(), 0);
}

TEST_F(OknoQtTest, KlawiaturaMyszIWklejanieDochodzaDoDanych) {
  // Keyboard alone.
  klawisz(Qt::Key_Down);
  tekst("Anna");
  klawisz(Qt::Key_Tab);
  tekst("100,25");
  klawisz(Qt::Key_Tab);
  klawisz(Qt::Key_Tab);
  klawisz(Qt::Key_Space);
  klawisz(Qt::Key_Tab);
  ASSERT_EQ(OKNO().ZFormularz->wybrana(), 2);
  tekst("25");
  klawisz(Qt::Key_Return);
  EXPECT_EQ(s->dane().Pole(1), "Anna");
  EXPECT_EQ(s->dane().Pole(2), "100.25");
  EXPECT_EQ(s->dane().Pole(4), "1");
  EXPECT_EQ(s->dane().Pole(5), "25.00");
  EXPECT_EQ(s->dane().Pole(6), "125.25");
  const int obliczenia = test::LICZNIK().oblicz;
  EXPECT_GT(obliczenia, 0);

  // Mouse alone: back on page 1, the tick box off again.
  OKNO().ZFormularz->UstawAktywna(1);
  QApplication::processEvents();
  kliknij(1, 4);
  EXPECT_EQ(s->F(1).aktPole, 4);
  s->czas += 1;
  EXPECT_EQ(s->dane().Pole(4), "0");

  // A paste into the group of page 2.
  OKNO().ZFormularz->UstawAktywna(2);
  QApplication::processEvents();
  kliknij(2, 4);
  ASSERT_EQ(s->F(2).aktPole, 4);
  const std::string wklejany = "jeden dwa trzy cztery piec szesc siedem";
  QGuiApplication::clipboard()->setText(QString::fromStdString(wklejany));
  if (QGuiApplication::clipboard()->text().toStdString() != wklejany)
    OKNO().SchowekCzytaj = [wklejany] { return wklejany; };  // a platform without a clipboard
  klawisz(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s->dane().Pole(7), "jeden dwa trzy");
  EXPECT_EQ(s->dane().Pole(8), "cztery piec szesc");
  EXPECT_EQ(s->dane().Pole(9), "siedem");
  EXPECT_GT(test::LICZNIK().oblicz, obliczenia);

  // Closed and opened again: the same values on the pages.
  OKNO().ZamknijOkno();
  EXPECT_FALSE(STAN().JestFormularz());
  OKNO().UruchomFormularzAktualny();
  ASSERT_TRUE(STAN().JestFormularz());
  EXPECT_EQ(s->P(1, 1).tresc, "Anna");
  EXPECT_EQ(s->P(1, 2).tresc, "100.25");
  EXPECT_EQ(s->P(2, 2).tresc, "125.25");
  EXPECT_EQ(s->P(2, 3).tresc, "jeden dwa trzy");
  EXPECT_EQ(s->P(2, 5).tresc, "siedem");
  for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
}

}  // namespace
}  // namespace qv
