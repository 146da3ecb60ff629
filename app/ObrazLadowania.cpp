/*
 * Paints the loading picture from top to bottom on a fixed-size image: frame, bold name, version,
 * then the loading text at the lower edge.
 */
#include "app/ObrazLadowania.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "platform/draw/CzcionkiFormularzy.h"

namespace qv {

QImage RysujObrazLadowania(const QString& nazwa, const QString& wersja) {
  // Four bytes a pixel; the build's tool writes out width * 4 bytes of each row and relies on
  // this.
  QImage p(kSzerokoscObrazuLadowania, kWysokoscObrazuLadowania, QImage::Format_RGB32);
  p.fill(QColor(249, 248, 246));
  QPainter g(&p);
  g.setPen(QColor(128, 128, 128));
  // A one-pixel outline reaches one past the rectangle's width, so 379 of 380 keeps the right edge
  // at x = 379, inside the image.
  g.drawRect(p.rect().adjusted(0, 0, -1, -1));
  g.setPen(Qt::black);
  QFont f(QString::fromStdString(RodzinaCzcionkiFormularzy()));
  f.setPixelSize(24);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 22, p.width(), 36), Qt::AlignHCenter | Qt::AlignVCenter, nazwa);
  f.setPixelSize(13);
  f.setBold(false);
  g.setFont(f);
  g.drawText(QRect(0, 60, p.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("wersja ") + wersja);
  g.setPen(QColor(64, 64, 64));
  g.drawText(p.rect().adjusted(5, 5, -5, -5), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Ładowanie…"));
  return p;
}

}  // namespace qv
