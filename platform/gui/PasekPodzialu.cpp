/*
 * Moves a bar with the mouse and resizes its two neighbours only on release, through przesunDo,
 * which code can also call directly. Press, move and release share chwyt_, and each new position
 * passes through ograniczony.
 */
#include "platform/gui/PasekPodzialu.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qv {

PasekPodzialu::PasekPodzialu(QWidget* rodzic) : QWidget(rodzic) {
  setCursor(Qt::SplitHCursor);
  setFocusPolicy(Qt::NoFocus);
}

int PasekPodzialu::ograniczony(int x) const {
  // In a parent 500 wide, a bar of 6 with minimum 50 may lie from 50 to 444. In a narrow parent
  // the upper limit is raised to the minimum, since std::clamp needs ordered bounds.
  int maks = parentWidget() ? parentWidget()->width() - width() - minimum_ : x;
  return std::clamp(x, minimum_, std::max(minimum_, maks));
}

void PasekPodzialu::przesunDo(int x) {
  x = ograniczony(x);
  move(x, y());
  if (poprzednik_) poprzednik_->resize(x - poprzednik_->x(), poprzednik_->height());
  if (nastepnik_) {
    // The successor's right edge is kept, so only its left edge follows the bar.
    int prawa = nastepnik_->x() + nastepnik_->width();
    nastepnik_->setGeometry(x + width(), nastepnik_->y(), std::max(0, prawa - x - width()), nastepnik_->height());
  }
  if (moved) moved();
}

void PasekPodzialu::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(230, 230, 233));
  g.setPen(QColor(190, 190, 195));
  int s = width() / 2;
  for (int dy = -8; dy <= 8; dy += 4) g.drawPoint(s, height() / 2 + dy);
}

void PasekPodzialu::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) chwyt_ = static_cast<int>(e->position().x());
}

void PasekPodzialu::mouseMoveEvent(QMouseEvent* e) {
  // No live redraw of the neighbours while dragging: only the bar follows the mouse.
  if (chwyt_ >= 0) move(ograniczony(x() + static_cast<int>(e->position().x()) - chwyt_), y());
}

void PasekPodzialu::mouseReleaseEvent(QMouseEvent* e) {
  if (chwyt_ < 0 || e->button() != Qt::LeftButton) return;
  // Cleared before przesunDo, so the moved handler already finds the drag ended.
  chwyt_ = -1;
  przesunDo(x());
}

}  // namespace qv
