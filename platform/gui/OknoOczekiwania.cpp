#include "platform/gui/OknoOczekiwania.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace qv {

std::shared_ptr<void> PokazOknoOczekiwania(const std::string& tekst, QWidget* rodzic) {
  if (!rodzic) rodzic = QApplication::activeWindow();
  auto* okno = new QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  okno->setWindowTitle(QStringLiteral("Proszę czekać"));
  okno->setAttribute(Qt::WA_DeleteOnClose, true);
  auto* uklad = new QVBoxLayout(okno);
  auto* napis = new QLabel(QString::fromStdString(tekst), okno);
  napis->setObjectName(QStringLiteral("tekstOczekiwania"));
  uklad->addWidget(napis);
  okno->show();
  // Drawn now: the work that follows keeps the event loop from running.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QPointer<QDialog> straz(okno);
  return std::shared_ptr<void>(nullptr, [straz](void*) {
    if (straz) straz->close();
  });
}

void WykonajZOknemOczekiwania(const std::string& tekst, const std::function<void()>& praca, QWidget* rodzic) {
  auto okno = PokazOknoOczekiwania(tekst, rodzic);
  QEventLoop petla;
  std::exception_ptr blad;
  std::thread watek([&] {
    try {
      praca();
    } catch (...) {
      blad = std::current_exception();
    }
    // Queued: reaches the loop even when the work ends before the loop starts.
    QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
  });
  petla.exec(QEventLoop::ExcludeUserInputEvents);
  watek.join();
  if (blad) std::rethrow_exception(blad);
}

}  // namespace qv
