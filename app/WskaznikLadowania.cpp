#include "app/WskaznikLadowania.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QSplashScreen>

#include "app/ObrazLadowania.h"

namespace qv {

// Written by the build (ObrazLadowaniaNarzedzie): the picture of these two texts, as
// QImage::Format_RGB32 rows of kSzerokoscObrazuLadowania pixels.
namespace obraz_ladowania {
extern const char kNazwa[];
extern const char kWersja[];
extern const unsigned char kPiksele[];
}  // namespace obraz_ladowania

namespace {

QPixmap ObrazLadowania(const std::string& nazwa, const std::string& wersja) {
  if (nazwa == obraz_ladowania::kNazwa && wersja == obraz_ladowania::kWersja)
    return QPixmap::fromImage(QImage(obraz_ladowania::kPiksele, kSzerokoscObrazuLadowania,
                                     kWysokoscObrazuLadowania, QImage::Format_RGB32));
  return QPixmap::fromImage(RysujObrazLadowania(QString::fromStdString(nazwa), QString::fromStdString(wersja)));
}

}  // namespace

WskaznikLadowania::~WskaznikLadowania() { ZakonczLadowanie(); }

void WskaznikLadowania::RozpocznijLadowanie(const std::string& nazwaProgramu, const std::string& wersja) {
  if (okno_) return;
  const QString nazwa = QString::fromStdString(nazwaProgramu);
  auto* ekran = new QSplashScreen(ObrazLadowania(nazwaProgramu, wersja));
  ekran->setObjectName(QStringLiteral("WskaznikLadowania"));
  ekran->setWindowTitle(nazwa);
  ekran->setAttribute(Qt::WA_DeleteOnClose);
  ekran->show();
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
