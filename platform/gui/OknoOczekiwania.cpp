#include "platform/gui/OknoOczekiwania.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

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

}  // namespace qv
