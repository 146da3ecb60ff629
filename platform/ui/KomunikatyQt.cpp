#include "platform/ui/KomunikatyQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QApplication>
#include <QString>
#include <QToolTip>

namespace qv {

namespace {
QString tekstQt(std::string_view t) {
  // The suite separates lines by CR LF; a message box wants plain line feeds.
  QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}
}  // namespace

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
  QToolTip::showText(przy->mapToGlobal(QPoint(12, 12)), tekstQt(tekst), przy, QRect(), 4000);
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
