#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <atomic>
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
  std::atomic<int> tykniec{0};
  bool widoczne = true;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    ++tykniec;
    widoczne = widoczne && widoczneOkno() != nullptr;
  });
  zegar.start(20);
  // The work lasts until the interface has ticked a few times, however slowly a loaded
  // machine lets it; a frozen interface ends it only at the bound.
  WykonajZOknemOczekiwania("Trwa wysyłanie e-deklaracji", [&tykniec] {
    const auto dosc = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tykniec < 5 && std::chrono::steady_clock::now() < dosc) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  zegar.stop();
  EXPECT_GE(tykniec, 5);
  EXPECT_TRUE(widoczne);
  QApplication::processEvents();
  EXPECT_EQ(widoczneOkno(), nullptr);
  EXPECT_THROW(WykonajZOknemOczekiwania("x", [] { throw std::runtime_error("awaria"); }), std::runtime_error);
}

// With an interruption offered: "Przerwij" and the close button each set the flag the work
// reads; the window stays until the work has ended, and it shows the time elapsed.
TEST(OknoOczekiwania, PrzerwijIZamkniecieUstawiajaFlage) {
  AplikacjaTestowa();
  for (bool przyciskiem : {true, false}) {
    SCOPED_TRACE(przyciskiem ? "Przerwij" : "zamknięcie okna");
    std::atomic<bool> przerwij{false};
    bool widocznePoZamknieciu = false, jestCzas = false;
    QTimer::singleShot(150, [&] {
      QDialog* d = widoczneOkno();
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->isModal());
      jestCzas = d->findChild<QLabel*>("czasOczekiwania") != nullptr;
      if (przyciskiem) {
        auto* p = d->findChild<QPushButton*>("przerwijOczekiwanie");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text(), "Przerwij");
        p->click();
      } else {
        d->close();
      }
      widocznePoZamknieciu = widoczneOkno() != nullptr;
    });
    const auto start = std::chrono::steady_clock::now();
    bool zauwazyla = false;
    WykonajZOknemOczekiwania(
        "Trwa wysyłanie e-deklaracji",
        [&] {
          while (!przerwij && std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          zauwazyla = przerwij;
        },
        nullptr, &przerwij);
    EXPECT_TRUE(zauwazyla);
    EXPECT_TRUE(jestCzas);
    EXPECT_TRUE(widocznePoZamknieciu);
    QApplication::processEvents();
    EXPECT_EQ(widoczneOkno(), nullptr);
  }
}

}  // namespace
}  // namespace qv
