// The waiting window of a rate download on screen: its text, and the cancel button that
// ends the wait.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "lib/vat/OknoPobierania.h"

namespace vivevodo {
namespace {

// The widget is looked up by object name among the top-level windows, so the test sees what the
// screen shows and not only what okno reports.
TEST(OknoPobierania, NaEkranieZPrzyciskiemAnuluj) {
  int argc = 1;
  char nazwa[] = "test";
  char* argv[] = {nazwa, nullptr};
  QApplication app(argc, argv);
  auto okno = NoweOknoPobierania("Trwa pobieranie tabeli kursów średnich NBP na dzień 02.01.2025");
  QDialog* d = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "oknoPobieraniaKursow" && w->isVisible()) d = qobject_cast<QDialog*>(w);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(QString("Trwa pobieranie tabeli kursów średnich NBP na dzień 02.01.2025"),
            d->findChild<QLabel*>("tekstOczekiwania")->text());
  okno->ustawOpis("inny");
  EXPECT_EQ(QString("inny"), d->findChild<QLabel*>("tekstOczekiwania")->text());
  EXPECT_FALSE(okno->anulowano());
  d->findChild<QPushButton*>("anuluj")->click();
  EXPECT_TRUE(okno->anulowano());
  okno.reset();
  // Queued events run while app still exists, since app goes at the end of this scope.
  QApplication::processEvents();
}

// No QApplication lives here, as the one in the test above was local to it. The factory must still
// return an object that keeps its text and its cancel state.
TEST(OknoPobierania, BezAplikacjiOknoBezEkranu) {
  auto okno = NoweOknoPobierania("x");
  EXPECT_EQ("x", okno->opis());
  EXPECT_FALSE(okno->anulowano());
}

}  // namespace
}  // namespace vivevodo
