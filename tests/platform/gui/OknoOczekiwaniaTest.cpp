#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "AplikacjaTestowa.h"
#include "platform/gui/OknoOczekiwania.h"

namespace qv {
namespace {

QDialog* widoczneOkno() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->findChild<QLabel*>("tekstOczekiwania")) return d;
  return nullptr;
}

// Shown with its text while the work holds it, without a loop of its own; gone afterwards.
TEST(OknoOczekiwania, WidoczneDopokiPracaTrwa) {
  AplikacjaTestowa();
  {
    auto straz = PokazOknoOczekiwania("Trwa importowanie danych z programu");
    QDialog* d = widoczneOkno();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->findChild<QLabel*>("tekstOczekiwania")->text(), "Trwa importowanie danych z programu");
  }
  QApplication::processEvents();
  EXPECT_EQ(widoczneOkno(), nullptr);
}

}  // namespace
}  // namespace qv
