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
  EXPECT_EQ(okno->height(), 600);
  EXPECT_GE(okno->width(), 600);
  // Every line of the introduction shows whole.
  const auto wstep = okno->findChildren<QLabel*>("wstep");
  ASSERT_EQ(wstep.size(), 3);
  for (const QLabel* l : wstep)
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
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
  EXPECT_EQ(zamknij->size(), QSize(100, 25));
  EXPECT_EQ(zamknij->y(), 600 - 10 - 25);
  EXPECT_NEAR(zamknij->x() + 50, okno->width() / 2, 1);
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

// A remark longer than the window's width wraps and its row grows to hold it whole; the
// window can be made larger and lays its rows out again; a long value in the last field of a
// row (the tax office's name) gets the row's room, and its whole text as a tooltip.
TEST_F(Okno, DlugieUwagiIWartosciWidoczneCale) {
  EDeklaracja e;
  const std::string uwaga =
      "Urząd skarbowy został ustalony na podstawie adresu zamieszkania podatnika: Drugi Urząd Skarbowy "
      "Warszawa-Śródmieście. Sprawdź, czy jest to urząd właściwy dla Twojego miejsca zamieszkania w ostatnim dniu roku.";
  EDeklaracjaInterfejs uwagi(e, true);
  uwagi.NowyWierszOpisu().DodajOpis(20, uwaga);
  uwagi.NowyWierszOpisu().DodajOpis(20, "Krótka uwaga");
  auto okno = ZbudujOknoEDeklaracji(uwagi);
  EXPECT_EQ(okno->size(), QSize(600, 300));
  EXPECT_EQ(okno->minimumSize(), QSize(600, 300));
  EXPECT_GT(okno->maximumWidth(), 600);
  auto sprawdz = [&](QDialog& d) {
    QLabel* dluga = nullptr;
    QLabel* krotka = nullptr;
    for (auto* l : d.findChildren<QLabel*>()) {
      if (l->text().toStdString() == uwaga) dluga = l;
      if (l->text() == "Krótka uwaga") krotka = l;
    }
    if (!dluga || !krotka) {
      ADD_FAILURE() << "the remarks are not shown";
      return 0;
    }
    EXPECT_TRUE(dluga->wordWrap());
    EXPECT_GE(dluga->height(), dluga->heightForWidth(dluga->width()));
    EXPECT_LE(dluga->geometry().right(), d.findChild<QWidget*>("wnetrze")->width());
    EXPECT_GE(krotka->geometry().top(), dluga->geometry().bottom());  // the next row below it
    return dluga->height();
  };
  const int wysokoscWaska = sprawdz(*okno);
  EXPECT_GT(wysokoscWaska, 15);
  okno->show();
  okno->resize(1200, 400);
  QApplication::processEvents();
  const int wysokoscSzeroka = sprawdz(*okno);
  EXPECT_LT(wysokoscSzeroka, wysokoscWaska);

  EDeklaracjaInterfejs podglad(e);
  const std::string urzad = "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE W WARSZAWIE";
  podglad.NowyWierszPola().DodajPole(20, 100, "1471").DodajPole(140, 120, urzad);
  auto p = ZbudujOknoEDeklaracji(podglad);
  auto pola = p->findChildren<QLineEdit*>();
  ASSERT_EQ(pola.size(), 2);
  EXPECT_EQ(pola[0]->width(), 100);  // a field with another after it keeps its width
  EXPECT_GE(pola[1]->width(), pola[1]->fontMetrics().horizontalAdvance(QString::fromStdString(urzad)));
  EXPECT_EQ(pola[1]->toolTip().toStdString(), urzad);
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
