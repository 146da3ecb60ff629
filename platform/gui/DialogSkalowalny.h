#pragma once
// The core library's scalable dialog (XbpDialogScalable): a top-level window whose size is
// given in logical units of 1/96 inch and scaled by `nScale`, with a drawing area child that
// fills the client area until its owner places it.

#include <QWidget>

namespace qv {

class DialogSkalowalny : public QWidget {
 public:
  explicit DialogSkalowalny(QWidget* rodzic = nullptr);

  double nScale() const;
  int ScaleSize(double n) const;
  QSize ScaleSize(QSize s) const;
  double DescaleSize(double n) const;
  QSize DescaleSize(QSize s) const;

  QWidget* drawingArea() const { return obszar_; }
  // Logical sizes of the window's client area and of the drawing area.
  QSize currentSize() const;
  QSize drawingAreaCurrentSize() const;

  // 1 minimised, 2 maximised, 3 normal.
  void setFrameState(int stan);
  int getFrameState() const;

  void setTitle(const QString& t) { setWindowTitle(t); }
  void invalidateRect() { update(); }

 private:
  QWidget* obszar_;
};

}  // namespace qv
