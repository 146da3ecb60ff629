#include "platform/gui/OknoOczekiwania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace qv {

namespace {

// The waiting window. Its close button (and Esc) asks for an interruption where the work
// can be interrupted, and never closes the window while the work runs: the work, not the
// window, decides when the wait is over.
class OknoOczekiwania : public QDialog {
 public:
  OknoOczekiwania(QWidget* rodzic, std::atomic<bool>* przerwij)
      : QDialog(rodzic, przerwij ? Qt::Dialog : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
        przerwij_(przerwij) {}

  // The work has ended: from now on the window closes.
  void Zakoncz() {
    koniec_ = true;
    close();
  }
  void Przerwij() {
    if (!przerwij_ || przerwij_->exchange(true)) return;
    if (auto* p = findChild<QPushButton*>(QStringLiteral("przerwijOczekiwanie"))) p->setEnabled(false);
    if (auto* t = findChild<QLabel*>(QStringLiteral("tekstOczekiwania")))
      t->setText(t->text() + QStringLiteral("\nPrzerywanie…"));
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (koniec_ || !wTrakcie_) {
      QDialog::closeEvent(e);
      return;
    }
    e->ignore();
    Przerwij();
  }
  void reject() override {
    if (koniec_ || !wTrakcie_)
      QDialog::reject();
    else
      Przerwij();
  }

 public:
  bool wTrakcie_ = false;

 private:
  std::atomic<bool>* przerwij_;
  bool koniec_ = false;
};

OknoOczekiwania* NoweOkno(const std::string& tekst, QWidget* rodzic, std::atomic<bool>* przerwij) {
  if (!rodzic) rodzic = QApplication::activeWindow();
  auto* okno = new OknoOczekiwania(rodzic, przerwij);
  okno->setWindowTitle(QStringLiteral("Proszę czekać"));
  okno->setAttribute(Qt::WA_DeleteOnClose, true);
  auto* uklad = new QVBoxLayout(okno);
  auto* napis = new QLabel(QString::fromStdString(tekst), okno);
  napis->setObjectName(QStringLiteral("tekstOczekiwania"));
  napis->setWordWrap(true);
  uklad->addWidget(napis);
  return okno;
}

QString TekstCzasu(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("Czas oczekiwania: %1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::shared_ptr<void> PokazOknoOczekiwania(const std::string& tekst, QWidget* rodzic) {
  OknoOczekiwania* okno = NoweOkno(tekst, rodzic, nullptr);
  okno->show();
  // Drawn now: the work that follows keeps the event loop from running.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QPointer<QDialog> straz(okno);
  return std::shared_ptr<void>(nullptr, [straz](void*) {
    if (straz) straz->close();
  });
}

void WykonajZOknemOczekiwania(const std::string& tekst, const std::function<void()>& praca, QWidget* rodzic,
                              std::atomic<bool>* przerwij) {
  QPointer<OknoOczekiwania> okno = NoweOkno(tekst, rodzic, przerwij);
  auto* czas = new QLabel(TekstCzasu(0), okno);
  czas->setObjectName(QStringLiteral("czasOczekiwania"));
  okno->layout()->addWidget(czas);
  if (przerwij) {
    auto* przycisk = new QPushButton(QStringLiteral("Przerwij"), okno);
    przycisk->setObjectName(QStringLiteral("przerwijOczekiwanie"));
    QObject::connect(przycisk, &QPushButton::clicked, okno, [o = okno.data()] { o->Przerwij(); });
    okno->layout()->addWidget(przycisk);
    // The user may press the button, but nothing else of the program.
    okno->setWindowModality(Qt::ApplicationModal);
  }
  okno->wTrakcie_ = true;
  QElapsedTimer odStartu;
  odStartu.start();
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, czas, [czas, &odStartu] { czas->setText(TekstCzasu(odStartu.elapsed())); });
  zegar.start(1000);
  okno->show();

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
  // Without an interruption to offer, the user's input waits until the work ends; with one,
  // the modal window lets only itself be used.
  petla.exec(przerwij ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  watek.join();
  zegar.stop();
  if (okno) okno->Zakoncz();
  if (blad) std::rethrow_exception(blad);
}

}  // namespace qv
