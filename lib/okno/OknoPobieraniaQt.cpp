// The waiting window of a rate download on screen: the text and a cancel button, over the
// active window. Installed when the library loads; used only on the thread of a running Qt
// widget application, so a library loaded by a program without a screen waits without one.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "lib/vat/OknoPobierania.h"

namespace vivevodo {

namespace {

class OknoPobieraniaQt : public OknoPobierania {
 public:
  explicit OknoPobieraniaQt(const std::string& opis) {
    okno_ = new QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    okno_->setObjectName(QStringLiteral("oknoPobieraniaKursow"));
    okno_->setWindowTitle(QStringLiteral("Proszę czekać"));
    okno_->setAttribute(Qt::WA_DeleteOnClose, true);
    auto* uklad = new QVBoxLayout(okno_);
    napis_ = new QLabel(okno_);
    napis_->setObjectName(QStringLiteral("tekstOczekiwania"));
    uklad->addWidget(napis_);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), okno_);
    anuluj->setObjectName(QStringLiteral("anuluj"));
    uklad->addWidget(anuluj);
    QObject::connect(anuluj, &QPushButton::clicked, okno_, [this] { anulowano_ = true; });
    QObject::connect(okno_, &QDialog::rejected, okno_, [this] { anulowano_ = true; });
    ustawOpis(opis);
    okno_->show();
    QApplication::processEvents();
  }
  ~OknoPobieraniaQt() override {
    if (okno_) okno_->close();
  }
  void ustawOpis(const std::string& opis) override {
    opis_ = opis;
    if (napis_) napis_->setText(QString::fromStdString(opis));
  }
  std::string opis() const override { return opis_; }
  bool anulowano() override {
    // The user's events reach the window while the caller waits between its slices.
    QApplication::processEvents();
    return anulowano_ || !okno_;
  }

 private:
  QPointer<QDialog> okno_;
  QPointer<QLabel> napis_;
  std::string opis_;
  bool anulowano_ = false;
};

const bool kZainstalowane = [] {
  UstawFabrykeOknaPobierania([](const std::string& opis) -> std::unique_ptr<OknoPobierania> {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    return std::make_unique<OknoPobieraniaQt>(opis);
  });
  return true;
}();

}  // namespace

}  // namespace vivevodo
