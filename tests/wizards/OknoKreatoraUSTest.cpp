// The tax-office wizard through its window, offscreen: the office found by typing into the
// list, the search window, Next greyed out while no office is found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv {
namespace {

TEST(OknoKreatoraUS, UrzadWyszukanyWpisywaniem) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(3);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* lista = okno->findChild<QTableView*>();
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->model()->rowCount(), 379);
    lista->setFocus();
    QTest::keyClicks(lista, "xyzq");
    EXPECT_EQ(lista->model()->rowCount(), 0);
    EXPECT_FALSE(dalej->isEnabled());
    EXPECT_EQ(okno->findChild<QLabel*>("Szukaj")->text(), "Szukaj: xyzq");
    for (int i = 0; i < 4; ++i) QTest::keyClick(lista, Qt::Key_Backspace);
    QTest::keyClicks(lista, "Mokot");
    // A Polish letter as the keyboard gives it: a key with its text.
    QKeyEvent o(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ó"));
    QApplication::sendEvent(lista, &o);
    EXPECT_EQ(okno->findChild<QLabel*>("Szukaj")->text(), QStringLiteral("Szukaj: Mokotó"));
    EXPECT_EQ(lista->model()->rowCount(), 1);
    EXPECT_TRUE(dalej->isEnabled());
    EXPECT_EQ(okno->findChild<QLabel*>("PoleOpisu")->text().trimmed(), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
    // Only for the spouse.
    auto* podatnik = okno->findChild<QCheckBox*>("dla Podatnika");
    ASSERT_NE(podatnik, nullptr);
    QTest::mouseClick(podatnik, Qt::LeftButton, {}, QPoint(6, podatnik->height() / 2));
    EXPECT_FALSE(podatnik->isChecked());
    QTest::mouseClick(dalej, Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorUS(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv
