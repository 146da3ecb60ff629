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
#include "wizards/okno/PrzegladarkaQt.h"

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
    // The last page names the office; "Zakończ" writes it.
    EXPECT_EQ(dalej->text(), "Zakończ");
    EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), "");
    QTest::mouseClick(dalej, Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorUS(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A set with its office: the list opens with that office selected and in view; Escape after a
// search shows every row at once with the office found still selected.
TEST(OknoKreatoraUS, ListaOtwartaNaUrzedzieZestawu) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(1);
  const QString wroclaw = QStringLiteral("URZĄD SKARBOWY WROCŁAW-FABRYCZNA");
  z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = wroclaw.toStdString();
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* lista = okno->findChild<QTableView*>();
    ASSERT_NE(lista, nullptr);
    const QModelIndex biezacy = lista->currentIndex();
    EXPECT_EQ(biezacy.data().toString(), wroclaw);
    EXPECT_TRUE(lista->selectionModel()->isRowSelected(biezacy.row(), {}));
    EXPECT_TRUE(lista->viewport()->rect().intersects(lista->visualRect(biezacy)));
    lista->setFocus();
    QTest::keyClicks(lista, "mokot");
    ASSERT_EQ(lista->model()->rowCount(), 1);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(lista->model()->rowCount(), 379);
    EXPECT_EQ(lista->currentIndex().data().toString(), QStringLiteral("URZĄD SKARBOWY WARSZAWA-MOKOTÓW"));
    EXPECT_EQ(okno->findChild<QLabel*>("Szukaj")->text().contains("mokot"), false);
    okno->close();
    przeszedl = true;
  });
  UruchomKreatorUS(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), wroclaw.toStdString());
}

// A couple's set: "krowo" typed, the search left to end by itself (the user waited before the
// next key, as after a slow start), then Escape: the office found stays chosen, and "Dalej"
// offers it, not the list's first office.
TEST(OknoKreatoraUS, EscapePoKoncuWyszukiwaniaZostawiaZnalezionyUrzad) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(2);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  const QString krowodrza = QStringLiteral("URZĄD SKARBOWY KRAKÓW-KROWODRZA");
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* lista = okno->findChild<QTableView*>();
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    ASSERT_NE(lista, nullptr);
    lista->setFocus();
    QTest::keyClicks(lista, "krowo");
    ASSERT_EQ(lista->model()->rowCount(), 1);
    ASSERT_EQ(lista->currentIndex().data().toString(), krowodrza);
    // The search's waiting time runs out now rather than in its seconds.
    QTimer* czas = nullptr;
    for (QTimer* t : okno->findChildren<QTimer*>())
      if (t->isActive() && t->isSingleShot() && t->interval() == PrzegladarkaQt::kCzasWyszukiwaniaMs) czas = t;
    ASSERT_NE(czas, nullptr);
    czas->start(0);
    QTRY_COMPARE(lista->model()->rowCount(), 379);
    EXPECT_EQ(lista->currentIndex().data().toString(), krowodrza);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(lista->model()->rowCount(), 379);
    EXPECT_EQ(lista->currentIndex().data().toString(), krowodrza);
    EXPECT_EQ(okno->findChild<QLabel*>("PoleOpisu")->text().trimmed(), krowodrza);
    EXPECT_TRUE(okno->isVisible()) << "Escape in the list does not close the wizard";
    QTest::mouseClick(dalej, Qt::LeftButton);
    ASSERT_EQ(dalej->text(), "Zakończ");
    bool nazwany = false;
    for (auto* l : okno->findChildren<QLabel*>())
      if (l->text().contains(QStringLiteral("→ ") + krowodrza)) nazwany = true;
    EXPECT_TRUE(nazwany) << "the last page names the office found";
    QTest::mouseClick(dalej, Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorUS(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), krowodrza.toStdString());
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), krowodrza.toStdString());
}

}  // namespace
}  // namespace qv
