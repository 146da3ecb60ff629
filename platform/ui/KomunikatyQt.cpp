#include "platform/ui/KomunikatyQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace qv {

namespace {
QString tekstQt(std::string_view t) {
  // The suite separates lines by CR LF; a message box wants plain line feeds.
  QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}
std::function<std::optional<QPoint>()>& miejsceUwagi() {
  static std::function<std::optional<QPoint>()> m;
  return m;
}

QPointer<QLabel>& dymek() {
  static QPointer<QLabel> d;
  return d;
}

}  // namespace

void KomunikatyQt::UstawMiejsceUwagi(std::function<std::optional<QPoint>()> miejsce) {
  miejsceUwagi() = std::move(miejsce);
}

QWidget* KomunikatyQt::Dymek() {
  QLabel* d = dymek();
  return d && d->isVisible() ? d : nullptr;
}

KomunikatyQt::KomunikatyQt(std::string tytul, std::function<QWidget*()> wlasciciel)
    : tytul_(std::move(tytul)), wlasciciel_(std::move(wlasciciel)) {}

void KomunikatyQt::niepowodzenie(std::string_view tekst, std::string_view tytul) {
  const std::string_view t = tytul.empty() ? std::string_view(tytul_) : tytul;
  QMessageBox::critical(wlasciciel_ ? wlasciciel_() : nullptr, QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())),
                        tekstQt(tekst));
}

void KomunikatyQt::uwaga(std::string_view tekst) {
  QWidget* przy = QApplication::focusWidget();
  if (!przy) przy = wlasciciel_ ? wlasciciel_() : nullptr;
  if (!przy) przy = QApplication::activeWindow();
  if (!przy) return;
  std::optional<QPoint> gdzie;
  if (miejsceUwagi()) gdzie = miejsceUwagi()();
  // A tooltip of the toolkit goes at the next key, before it can be read while the user types
  // on: the tip is a label of its own that only its time takes away.
  QPointer<QLabel>& d = dymek();
  if (!d) {
    d = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    d->setObjectName(QStringLiteral("UwagaFormularza"));
    d->setAttribute(Qt::WA_ShowWithoutActivating);
    d->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->setForegroundRole(QPalette::ToolTipText);
    d->setBackgroundRole(QPalette::ToolTipBase);
    d->setPalette(QToolTip::palette());
    d->setAutoFillBackground(true);
    d->setMargin(4);
    d->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A window without a parent outlives nothing of the application's.
    QObject::connect(qApp, &QObject::destroyed, [w = QPointer<QLabel>(d)] { delete w.data(); });
  }
  d->setText(tekstQt(tekst));
  d->adjustSize();
  d->move(gdzie.value_or(przy->mapToGlobal(QPoint(12, 12))));
  d->show();
  d->raise();
  // About a second for every twelve letters, never under five seconds; a newer tip keeps its
  // own time.
  const int czas = std::max(5000, static_cast<int>(tekst.size()) * 80);
  static int numer = 0;
  const int ten = ++numer;
  QTimer::singleShot(czas, d, [ten, w = QPointer<QLabel>(d)] {
    if (w && ten == numer) w->hide();
  });
}

void KomunikatyQt::powiadomienie(std::string_view tekst) {
  QMessageBox::information(wlasciciel_ ? wlasciciel_() : nullptr, QString::fromStdString(tytul_), tekstQt(tekst));
}

bool KomunikatyQt::pytanie(std::string_view tekst) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(tytul_), tekstQt(tekst),
                  QMessageBox::Yes | QMessageBox::No, wlasciciel_ ? wlasciciel_() : nullptr);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool KomunikatyQt::powiadomienieZMozliwosciaUkrycia(std::string_view tekst) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(tytul_), tekstQt(tekst), QMessageBox::Ok,
                  wlasciciel_ ? wlasciciel_() : nullptr);
  // The box owns the check box.
  box.setCheckBox(new QCheckBox(QStringLiteral("Nie pokazuj ponownie tego komunikatu")));
  box.exec();
  return box.checkBox()->isChecked();
}

}  // namespace qv
