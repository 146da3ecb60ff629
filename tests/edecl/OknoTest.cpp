#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/okno/EDeklaracjaOkno.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

class Okno : public EDeklaracjaTestBaza {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char nazwa[] = "test_edecl_okno";
    static char* argv[] = {nazwa, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }
};

TEST_F(Okno, PodgladZOznaczonymPolemIPrzyciskiem) {
  EDeklaracja e;
  EDeklaracjaInterfejs interfejs(e);
  interfejs.NowyWierszOpisu().DodajOpis(20, "NIP");
  interfejs.NowyWierszPola().DodajPole(20, 100, "123-45", false).DodajPole(140, 100, "Jan");
  auto okno = ZbudujOknoEDeklaracji(interfejs);
  EXPECT_EQ(okno->windowTitle(), "E-Deklaracja");
  EXPECT_EQ(okno->size(), QSize(600, 600));
  auto pola = okno->findChildren<QLineEdit*>();
  ASSERT_EQ(pola.size(), 2);
  EXPECT_TRUE(pola[0]->isReadOnly());
  EXPECT_TRUE(pola[0]->property("wymagane").toBool());
  EXPECT_FALSE(pola[1]->property("wymagane").toBool());
  // The first row starts at the inner panel's top edge: a 15-high caption at y 0, the field
  // row below it, the field centred in its 30.
  EXPECT_EQ(pola[0]->geometry(), QRect(20, 15 + 5, 100, 20));
  EXPECT_EQ(okno->findChildren<QScrollBar*>().size(), 0);
  auto* zamknij = okno->findChild<QPushButton*>("Zamknij");
  ASSERT_NE(zamknij, nullptr);
  EXPECT_EQ(zamknij->geometry(), QRect(250, 600 - 10 - 25, 100, 25));
  bool zamkniete = false;
  QObject::connect(okno.get(), &QDialog::accepted, [&] { zamkniete = true; });
  zamknij->click();
  EXPECT_TRUE(zamkniete);
}

TEST_F(Okno, DlugaListaPrzewijana) {
  EDeklaracja e;
  EDeklaracjaInterfejs interfejs(e, true);
  for (int i = 0; i < 40; ++i) interfejs.NowyWierszOpisu().DodajOpis(20, "Uwaga " + std::to_string(i));
  auto okno = ZbudujOknoEDeklaracji(interfejs);
  EXPECT_EQ(okno->size(), QSize(600, 300));
  auto* pasek = okno->findChild<QScrollBar*>("pasek");
  ASSERT_NE(pasek, nullptr);
  const int h = 300 - 110, T = 40 * 15;
  EXPECT_EQ(pasek->minimum(), 1);
  EXPECT_EQ(pasek->maximum(), T - h);
  auto* wnetrze = okno->findChild<QWidget*>("wnetrze");
  EXPECT_EQ(wnetrze->geometry().top(), -1);  // at the start the top edge lies 1 above
  pasek->setValue(pasek->maximum());
  EXPECT_EQ(wnetrze->geometry().bottom() + 1, h);  // at the end the bottom edges meet
}

TEST_F(Okno, PokazPrzezZainstalowaneOkno) {
  ZainstalujOknaEDeklaracji();
  EDeklaracja e;
  e.aUwagi = {"Brak NIP"};
  // Close the modal window as soon as it is up.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->accept();
  });
  e.Uwagi();
  EXPECT_TRUE(komunikaty().empty());
  EDeklaracjaInterfejs::UstawOkno(nullptr);
}

}  // namespace
}  // namespace qv::test
