#include "platform/ui/KomunikatyQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QApplication>
#include <QLabel>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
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

// The widest a word's tip grows before its text wraps.
constexpr int kSzerokoscUwagi = 600;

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
  // A long word (what a print left out, naming months and reasons) wraps to lines of a width
  // the screen holds, and the tip stays whole on the screen, beside where it was meant to go.
  const QString t = tekstQt(tekst);
  d->setText(t);
  const QScreen* s = przy->screen() ? przy->screen() : QGuiApplication::primaryScreen();
  const QRect ekran = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  int naturalna = 0;
  for (const QString& linia : t.split(QChar('\n'))) naturalna = std::max(naturalna, d->fontMetrics().horizontalAdvance(linia));
  const int ramki = 2 * (d->margin() + d->frameWidth()) + 2;
  const int szerokosc = std::min(naturalna + ramki, std::max(200, std::min(kSzerokoscUwagi, ekran.width() - 24)));
  d->setWordWrap(naturalna + ramki > szerokosc);
  d->setFixedWidth(szerokosc);
  d->setFixedHeight(d->wordWrap() ? d->heightForWidth(szerokosc) : d->sizeHint().height());
  QPoint p = gdzie.value_or(przy->mapToGlobal(QPoint(12, 12)));
  p.setX(std::max(ekran.left(), std::min(p.x(), ekran.right() + 1 - szerokosc)));
  p.setY(std::max(ekran.top(), std::min(p.y(), ekran.bottom() + 1 - d->height())));
  d->move(p);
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
