#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <thread>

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

// The work waits elsewhere: the window is shown the whole time and the interface goes on
// (its timers fire, it draws), the work's error comes back to the caller.
TEST(OknoOczekiwania, PracaWTleZywyInterfejs) {
  AplikacjaTestowa();
  int tykniec = 0;
  bool widoczne = true;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    ++tykniec;
    widoczne = widoczne && widoczneOkno() != nullptr;
  });
  zegar.start(20);
  WykonajZOknemOczekiwania("Trwa wysyłanie e-deklaracji", [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
  zegar.stop();
  EXPECT_GE(tykniec, 5);
  EXPECT_TRUE(widoczne);
  QApplication::processEvents();
  EXPECT_EQ(widoczneOkno(), nullptr);
  EXPECT_THROW(WykonajZOknemOczekiwania("x", [] { throw std::runtime_error("awaria"); }), std::runtime_error);
}

}  // namespace
}  // namespace qv
