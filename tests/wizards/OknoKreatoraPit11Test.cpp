// The PIT-11 wizard through its window, offscreen: the number of slips in the spin field, the
// slip's window opened from its row's button, an amount typed and accepted, the total in the
// return's data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "tests/forms/pit37/SrodowiskoPit37.h"
#include "wizards/KreatorPit11.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"
#include "wizards/okno/SiatkaQt.h"

namespace qv {
namespace {

using OknoKreatoraPit11 = test::Pit37Test;

TEST_F(OknoKreatoraPit11, FormularzWypelnionyWOknie) {
  test::AplikacjaTestowa();
  Zestaw(1);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(*z);
  o.pokazOknoEdycji = [](OknoEdycjiKreatora& okno) { PokazOknoEdycjiQt(okno, QApplication::activeModalWidget()); };
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* liczba = okno->findChild<QSpinBox*>("PoleObrotowe");
    ASSERT_NE(liczba, nullptr);
    EXPECT_EQ(liczba->value(), 1);
    liczba->setValue(2);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    auto* tabela = okno->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(tabela, nullptr);
    ASSERT_EQ(tabela->rowCount(), 2);
    EXPECT_EQ(tabela->item(1, 1)->text().toStdString(), "Formularz PIT-11");
    // The slip's window, filled while it runs modally.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(dynamic_cast<OknoEdycjiQt*>(w), nullptr);
      EXPECT_EQ(w->windowTitle().toStdString(), "Formularz PIT-11");
      auto* przychod = w->findChild<QLineEdit*>("1.1.1");
      ASSERT_NE(przychod, nullptr);
      EXPECT_EQ(przychod->text().toStdString(), "0,00");
      EXPECT_FALSE(w->findChild<QLineEdit*>("1.1.3")->isEnabled());
      przychod->setFocus();
      przychod->selectAll();
      QTest::keyClicks(przychod, "1 000,50");
      QTest::keyClick(przychod, Qt::Key_Return);
      // Amounts stand as Polish writes them, thousands set apart by blanks, a comma before the
      // grosze; what is stored keeps the forms' full stop.
      EXPECT_EQ(w->findChild<QLineEdit*>("1.1.3")->text().toStdString(), "1 000,50");
      auto* ok = static_cast<QDialog*>(w);
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text().contains("OK")) QTest::mouseClick(b, Qt::LeftButton);
      if (ok->isVisible()) ok->accept();
    });
    auto* dane = qobject_cast<QPushButton*>(tabela->cellWidget(0, 3));
    ASSERT_NE(dane, nullptr);
    QTest::mouseClick(dane, Qt::LeftButton);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorPit11(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(Pole(52), "1000.50");
  ASSERT_EQ(z->aPit11[1].size(), 2u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv
