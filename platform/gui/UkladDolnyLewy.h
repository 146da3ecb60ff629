#pragma once
// The suite gives positions from the parent's bottom-left corner with y growing upwards; Qt
// counts from the top-left corner with y growing downwards. Conversion happens here, once.

#include <QRect>
#include <QWidget>

namespace qv {

// The Qt rectangle of a child whose bottom-left corner is (x, y) and whose size is w x h in a
// parent of height `wysokoscRodzica`.
inline QRect ProstokatZDolu(int wysokoscRodzica, int x, int y, int w, int h) {
  return QRect(x, wysokoscRodzica - y - h, w, h);
}

// Places the widget by its bottom-left corner inside its parent (pixels).
inline void UstawOdDolu(QWidget* w, int x, int y, int szer, int wys) {
  int h = w->parentWidget() ? w->parentWidget()->height() : 0;
  w->setGeometry(ProstokatZDolu(h, x, y, szer, wys));
}

// The bottom-left corner of the widget in its parent (pixels, y upwards).
inline QPoint PozycjaOdDolu(const QWidget* w) {
  int h = w->parentWidget() ? w->parentWidget()->height() : 0;
  return {w->x(), h - w->y() - w->height()};
}

}  // namespace qv
