#include "app/WskaznikLadowania.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

namespace qv {

namespace {

QPixmap obraz(const QString& nazwa, const QString& wersja) {
  QPixmap p(380, 130);
  p.fill(QColor(249, 248, 246));
  QPainter g(&p);
  g.setPen(QColor(128, 128, 128));
  g.drawRect(p.rect().adjusted(0, 0, -1, -1));
  g.setPen(Qt::black);
  QFont f = g.font();
  f.setPixelSize(24);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 22, p.width(), 36), Qt::AlignHCenter | Qt::AlignVCenter, nazwa);
  f.setPixelSize(13);
  f.setBold(false);
  g.setFont(f);
  g.drawText(QRect(0, 60, p.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, wersja);
  return p;
}

}  // namespace

WskaznikLadowania::~WskaznikLadowania() { ZakonczLadowanie(); }

void WskaznikLadowania::RozpocznijLadowanie(const std::string& nazwaProgramu, const std::string& wersja) {
  if (okno_) return;
  const QString nazwa = QString::fromStdString(nazwaProgramu);
  auto* ekran = new QSplashScreen(obraz(nazwa, QStringLiteral("wersja ") + QString::fromStdString(wersja)));
  ekran->setObjectName(QStringLiteral("WskaznikLadowania"));
  ekran->setWindowTitle(nazwa);
  ekran->setAttribute(Qt::WA_DeleteOnClose);
  ekran->show();
  ekran->showMessage(QStringLiteral("Ładowanie…"), Qt::AlignHCenter | Qt::AlignBottom, QColor(64, 64, 64));
  okno_ = ekran;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The start-up that follows runs without the event loop: the window is painted now.
  QApplication::processEvents();
}

void WskaznikLadowania::ZakonczLadowanie() {
  if (!okno_) return;
  QGuiApplication::restoreOverrideCursor();
  okno_->hide();
  delete okno_.data();
}

}  // namespace qv
