// The Qt form area, offscreen: a test form filled by keyboard alone, by mouse alone and by a
// paste into a multi-line group, then closed and reopened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "Srodowisko.h"
#include "forms/engine/FormularzSrodowisko.h"
#include "forms/engine/OknoFormularzaQt.h"
#include "forms/engine/StanSilnika.h"
#include "platform/draw/PlotnoQt.h"

namespace qv {
namespace {

QApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_formokno_qt";
  static char* argv[] = {nazwa, nullptr};
  // Left alive to the end: destroyed among the other statics it would outlive the font cache.
  static auto* app = new QApplication(argc, argv);
  return *app;
}

class OknoQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    miejsce = std::make_unique<QWidget>();
    miejsce->resize(1000, 900);
    InstalujOknoFormularzaQt(miejsce.get());
    miejsce->show();
    OKNO().STWORZBITMAPYFORMULARZY();
    ASSERT_TRUE(test::UruchomTestowy(0));
    ZakladkiQt()->wlasneKlawisze = true;
  }
  void TearDown() override {
    OKNO().ZamknijOkno();
    OKNO().ZFormularz.reset();
    OKNO().ZniszczBitmapy();
  }
  StronaFormularzaQt& W(int n) { return *ZakladkiQt()->strona(n); }
  QPoint Srodek(int strona, int pole) {
    const Punkt p = s.Srodek(strona, pole);
    return QPoint(int(p.x), int(W(strona).height() - 1 - p.y));
  }

  test::Srodowisko s{false, false};
  std::unique_ptr<QWidget> miejsce;
};

TEST_F(OknoQtTest, StronaJestNarysowana) {
  const QImage& obraz = ZakladkiQt()->powierzchnia()->obraz();
  int niebiale = 0;
  for (int y = 0; y < obraz.height(); y += 7)
    for (int x = 0; x < obraz.width(); x += 7) niebiale += obraz.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(niebiale, 0);
  EXPECT_EQ(ZakladkiQt()->tytul(), "PIT-37");
  // The form area grows: the bar, its surface and the scroll bars follow.
  miejsce->resize(1200, 1000);
  QApplication::processEvents();
  EXPECT_EQ(ZakladkiQt()->powierzchnia()->rozmiar(), (Rozmiar{1200, 1000}));
  EXPECT_EQ(OKNO().oScrV->rozmiarSuwaka, static_cast<int>(1000 - 2 - SRODOWISKOFORMULARZY().SCROLLGRUBOSC));
}

TEST_F(OknoQtTest, KlawiaturaMyszIWklejanieDochodzaDoDanych) {
  // Keyboard alone.
  QTest::keyClick(&W(1), Qt::Key_Down);
  QTest::keyClicks(&W(1), "Anna");
  QTest::keyClick(&W(1), Qt::Key_Tab);
  QTest::keyClicks(&W(1), "100,25");
  QTest::keyClick(&W(1), Qt::Key_Tab);
  QTest::keyClick(&W(1), Qt::Key_Tab);
  QTest::keyClick(&W(1), Qt::Key_Space);
  QTest::keyClick(&W(1), Qt::Key_Tab);
  ASSERT_EQ(ZakladkiQt()->wybrana(), 2);
  QTest::keyClicks(&W(2), "25");
  QTest::keyClick(&W(2), Qt::Key_Return);
  EXPECT_EQ(s.dane().Pole(1), "Anna");
  EXPECT_EQ(s.dane().Pole(2), "100.25");
  EXPECT_EQ(s.dane().Pole(4), "1");
  EXPECT_EQ(s.dane().Pole(5), "25.00");
  EXPECT_EQ(s.dane().Pole(6), "125.25");
  const int obliczenia = test::LICZNIK().oblicz;
  EXPECT_GT(obliczenia, 0);

  // Mouse alone: back on page 1, the tick box off again.
  ZakladkiQt()->UstawAktywna(1);
  QTest::mouseClick(&W(1), Qt::LeftButton, {}, Srodek(1, 4));
  EXPECT_EQ(s.F(1).aktPole, 4);
  s.czas += 1;
  EXPECT_EQ(s.dane().Pole(4), "0");

  // A paste into the group of page 2.
  ZakladkiQt()->UstawAktywna(2);
  QTest::mouseClick(&W(2), Qt::LeftButton, {}, Srodek(2, 4));
  ASSERT_EQ(s.F(2).aktPole, 4);
  const std::string tekst = "jeden dwa trzy cztery piec szesc siedem";
  QGuiApplication::clipboard()->setText(QString::fromStdString(tekst));
  if (QGuiApplication::clipboard()->text().toStdString() != tekst)
    OKNO().SchowekCzytaj = [tekst] { return tekst; };  // a platform without a clipboard
  QTest::keyClick(&W(2), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s.dane().Pole(7), "jeden dwa trzy");
  EXPECT_EQ(s.dane().Pole(8), "cztery piec szesc");
  EXPECT_EQ(s.dane().Pole(9), "siedem");
  EXPECT_GT(test::LICZNIK().oblicz, obliczenia);

  // Closed and opened again: the same values on the pages.
  OKNO().ZamknijOkno();
  EXPECT_FALSE(STAN().JestFormularz());
  OKNO().UruchomFormularzAktualny();
  ASSERT_TRUE(STAN().JestFormularz());
  EXPECT_EQ(s.P(1, 1).tresc, "Anna");
  EXPECT_EQ(s.P(1, 2).tresc, "100.25");
  EXPECT_EQ(s.P(2, 2).tresc, "125.25");
  EXPECT_EQ(s.P(2, 3).tresc, "jeden dwa trzy");
  EXPECT_EQ(s.P(2, 5).tresc, "siedem");
}

}  // namespace
}  // namespace qv
