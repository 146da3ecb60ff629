#pragma once
// The core library's scalable static (XbpStaticScalable): a plain surface that shows a
// picture or nothing, with a background colour, a hint text and a left-click callback.
// Positions and sizes are logical units, counted from the parent's bottom-left corner, and
// multiplied by the control's own factor (`nScale`, the application-wide one by default).

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace qv {

class StatycznySkalowalny : public QWidget {
 public:
  explicit StatycznySkalowalny(QWidget* rodzic = nullptr);

  double nScale() const { return skala_; }
  void ustawNScale(double s) { skala_ = s > 0 ? s : skala_; }
  int ScaleSize(double n) const;
  double DescaleSize(double n) const;

  // Logical units, bottom-left origin, without repaint (the parent repaints once).
  void setPos(int x, int y);
  void setPosAndSize(int x, int y, int w, int h);
  void setSize(int w, int h);
  // Logical size.
  QSize currentSize() const;

  void setCaption(const QPixmap& obraz);
  // The picture `obraz` makes, made when the control is first painted or its picture is asked
  // for: a control in a window never shown draws none.
  void setCaption(std::function<QPixmap()> obraz);
  const QPixmap& caption() const;
  // Background; an invalid colour is transparent.
  void setColorBG(const QColor& kolor);
  void helpLink(const QString& podpowiedz) { setToolTip(podpowiedz); }

  std::function<void()> lbClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  double skala_;
  mutable QPixmap obraz_;
  mutable std::function<QPixmap()> obrazDoZrobienia_;
  QColor tlo_;
  bool wcisniety_ = false;
};

}  // namespace qv
