// The year choice on screen: the years offered and selected, OK handing the year on once,
// Anuluj handing nothing, and the window left open by the call that is not modal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "lib/contractors/DaneRoczne.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

// Matches by object name and visibility, so a window that is closed but not yet destroyed counts
// as absent. Returns null when none is shown.
QDialog* OknoWyboru() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "oknoWyboruRoku" && w->isVisible()) return qobject_cast<QDialog*>(w);
  return nullptr;
}

class WyborRokuOkno : public qv::testy::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    for (int rok = 2019; rok <= 2024; ++rok) std::filesystem::create_directory(katalog_ / std::to_string(rok));
    // In the offer 2021 to 2023 this year sits at index 1, which the modal test expects to be
    // preselected.
    qv::DaneHosta().rokKsiegowy = 2022;
  }
  // QApplication keeps references to argc and argv, so these members must stay declared before
  // app_ to outlive it.
  int argc_ = 1;
  char nazwa_[5] = "test";
  char* argv_[2] = {nazwa_, nullptr};
  QApplication app_{argc_, argv_};
};

TEST_F(WyborRokuOkno, ModalneOKIAnuluj) {
  for (const char* przycisk : {"ok", "anuluj"}) {
    std::vector<int> wybrane;
    QStringList lata;
    QString tytul, komunikat;
    // Queued before wybierzRok, because the modal call blocks until the window closes; the
    // callback runs inside that call's event loop.
    QTimer::singleShot(0, [&] {
      QDialog* d = OknoWyboru();
      ASSERT_NE(nullptr, d);
      tytul = d->windowTitle();
      komunikat = d->findChild<QLabel*>("komunikat")->text();
      auto* pole = d->findChild<QComboBox*>("rok");
      for (int i = 0; i < pole->count(); ++i) lata << pole->itemText(i);
      EXPECT_EQ(1, pole->currentIndex());
      // Index 2 is 2023, away from the preselected 2022, so OK must hand on the changed choice and
      // Anuluj must drop it.
      pole->setCurrentIndex(2);
      d->findChild<QPushButton*>(przycisk)->click();
    });
    DaneRoczne::wybierzRok(OfertaLat(2021, 2023), [&](int rok) { wybrane.push_back(rok); }, true, "Rok płatności");
    EXPECT_EQ(QStringList({"2021", "2022", "2023"}), lata);
    EXPECT_EQ(QString("Wybierz rok księgowy"), tytul);
    EXPECT_EQ(QString("Rok płatności"), komunikat);
    EXPECT_EQ(std::string(przycisk) == "ok" ? std::vector<int>{2023} : std::vector<int>{}, wybrane) << przycisk;
    QApplication::processEvents();
  }
}

TEST_F(WyborRokuOkno, NiemodalneZostajeOtwarteDoOK) {
  std::vector<int> wybrane;
  // Without the modal argument the call returns while the window is still up, so wybrane must stay
  // alive until the click below.
  DaneRoczne::wybierzRok(OfertaLat(2024), [&](int rok) { wybrane.push_back(rok); });
  QDialog* d = OknoWyboru();
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(75, d->height());
  // No prompt text was passed, so the window has no such label.
  EXPECT_EQ(nullptr, d->findChild<QLabel*>("komunikat"));
  EXPECT_TRUE(wybrane.empty());
  // The booking year 2022 is not offered: the first year stays selected.
  EXPECT_EQ(QString("2024"), d->findChild<QComboBox*>("rok")->currentText());
  d->findChild<QPushButton*>("ok")->click();
  EXPECT_EQ(std::vector<int>{2024}, wybrane);
  QApplication::processEvents();
  EXPECT_EQ(nullptr, OknoWyboru());
}

}  // namespace
}  // namespace vivevodo
