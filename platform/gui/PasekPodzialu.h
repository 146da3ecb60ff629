#pragma once
// The core library's split bar (XbpSplitBar): a vertical bar between a predecessor and a
// successor window. Dragging it moves the bar; on release the predecessor takes the width up
// to the bar and the successor starts right after it, and the moved handler is told.

#include <QWidget>
#include <functional>

namespace qv {

class PasekPodzialu : public QWidget {
 public:
  explicit PasekPodzialu(QWidget* rodzic);

  void setPredecessor(QWidget* w) { poprzednik_ = w; }
  void setSuccessor(QWidget* w) { nastepnik_ = w; }
  QWidget* predecessor() const { return poprzednik_; }
  QWidget* successor() const { return nastepnik_; }

  // The smallest width the predecessor and the successor keep while dragging (pixels).
  void ustawMinimum(int px) { minimum_ = px; }

  // Moves the bar to x (clamped) as a finished drag would, and tells the moved handler.
  void przesunDo(int x);

  std::function<void()> moved;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int ograniczony(int x) const;
  QWidget* poprzednik_ = nullptr;
  QWidget* nastepnik_ = nullptr;
  int minimum_ = 50;
  int chwyt_ = -1;  // offset of the press inside the bar; -1 when not dragging
};

}  // namespace qv
