// The personal data wizard through its window, offscreen: a PESEL typed fills the birth date,
// the province list follows the country, the spouse's address entries are greyed out while the
// copy switch is on, and Finish writes both persons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv {
namespace {

TEST(OknoKreatoraDO, DaneObuOsob) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(2);
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [&] { return &z; };
  o.formularzNaEkranie = [] { return nullptr; };
  o.oddajFocus = [] {};
  o.petlaModalna = [](Kreator& k) { PetlaModalnaKreatora(k); };
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* pesel = okno->findChild<QLineEdit*>("PESEL");
    auto* data = okno->findChild<QLineEdit*>("Data urodzenia");
    auto* woj = okno->findChild<QComboBox*>("Województwo");
    ASSERT_TRUE(pesel && data && woj);
    EXPECT_EQ(woj->count(), 16);
    QTest::keyClicks(pesel, "85030712345");
    EXPECT_EQ(data->text().toStdString(), "07.03.1985");
    QTest::keyClicks(okno->findChild<QLineEdit*>("Imię"), "Jan");
    emit okno->findChild<QLineEdit*>("Imię")->editingFinished();
    auto* kraj = okno->findChild<QLineEdit*>("Kraj");
    kraj->selectAll();
    QTest::keyClicks(kraj, "Czechy");
    EXPECT_EQ(woj->count(), 0);
    emit kraj->editingFinished();
    auto* miejscowosc = okno->findChild<QLineEdit*>("Miejscowość");
    QTest::keyClicks(miejscowosc, "Praga");
    emit miejscowosc->editingFinished();
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    // The spouse's page: the same (empty) stored address, so copied and greyed out.
    auto* kopiuj = okno->findChild<QCheckBox*>("kopiuj dane adresowe Podatnika");
    ASSERT_NE(kopiuj, nullptr);
    EXPECT_TRUE(kopiuj->isChecked());
    EXPECT_FALSE(okno->findChild<QLineEdit*>("Miejscowość")->isEnabled());
    QTest::keyClicks(okno->findChild<QLineEdit*>("Imię"), "Anna");
    emit okno->findChild<QLineEdit*>("Imię")->editingFinished();
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorDO(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Imie), "Jan");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::DataUrodzenia), "07031985");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Kraj), "Czechy");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Imie), "Anna");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Miejscowosc), "Praga");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv
