/*
 * Converts between logical units and pixels, and paints one picture over an optional background. A
 * caption is either a ready picture or a function that makes one; painting goes through caption(),
 * which turns the second into the first. A press and a release of the left button together make
 * the click callback run.
 */
#include "platform/gui/StatycznySkalowalny.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/gui/DpiScale.h"
#include "platform/gui/UkladDolnyLewy.h"

namespace qv {

StatycznySkalowalny::StatycznySkalowalny(QWidget* rodzic) : QWidget(rodzic), skala_(DpiScale::nScale()) {
  setFocusPolicy(Qt::NoFocus);
}

// Rounds to the nearest pixel: at scale 1.25, 5 units are 6.25 and become 6.
int StatycznySkalowalny::ScaleSize(double n) const { return static_cast<int>(std::lround(n * skala_)); }
double StatycznySkalowalny::DescaleSize(double n) const { return n / skala_; }

void StatycznySkalowalny::setPos(int x, int y) {
  // The current width and height are already pixels, so they go through unscaled.
  UstawOdDolu(this, ScaleSize(x), ScaleSize(y), width(), height());
}

// The parent's height is read at this moment, so a parent resized later does not carry the control
// along with its bottom edge.
void StatycznySkalowalny::setPosAndSize(int x, int y, int w, int h) {
  UstawOdDolu(this, ScaleSize(x), ScaleSize(y), ScaleSize(w), ScaleSize(h));
}

void StatycznySkalowalny::setSize(int w, int h) {
  // Keep the bottom-left corner where it is.
  QPoint p = PozycjaOdDolu(this);
  UstawOdDolu(this, p.x(), p.y(), ScaleSize(w), ScaleSize(h));
}

QSize StatycznySkalowalny::currentSize() const {
  return {static_cast<int>(std::lround(DescaleSize(width()))), static_cast<int>(std::lround(DescaleSize(height())))};
}

void StatycznySkalowalny::setCaption(const QPixmap& obraz) {
  // A maker still waiting would otherwise overwrite this picture at the next paint.
  obrazDoZrobienia_ = nullptr;
  obraz_ = obraz;
  update();
}

void StatycznySkalowalny::setCaption(std::function<QPixmap()> obraz) {
  obrazDoZrobienia_ = std::move(obraz);
  obraz_ = QPixmap();
  update();
}

const QPixmap& StatycznySkalowalny::caption() const {
  if (obrazDoZrobienia_) {
    // Taken out first: a picture asked for again while it is made is not made twice.
    const std::function<QPixmap()> zrob = std::move(obrazDoZrobienia_);
    obrazDoZrobienia_ = nullptr;
    obraz_ = zrob();
  }
  return obraz_;
}

void StatycznySkalowalny::setColorBG(const QColor& kolor) {
  tlo_ = kolor;
  update();
}

void StatycznySkalowalny::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (tlo_.isValid()) g.fillRect(rect(), tlo_);
  const QPixmap& obraz = caption();
  if (!obraz.isNull()) {
    // The picture is scaled with the control, centred, its proportions kept.
    QSize s = obraz.size().scaled(size(), Qt::KeepAspectRatio);
    // At scale 1 a picture that fits keeps its own size instead of growing. A 16x16 picture in a
    // 40x20 control stays 16x16 and lands at (12, 2); at other scales it would be fitted to the
    // full height.
    if (obraz.width() <= width() && obraz.height() <= height() && std::abs(skala_ - 1.0) < 1e-9) s = obraz.size();
    QRect r(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(r, obraz);
  }
}

void StatycznySkalowalny::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) wcisniety_ = true;
  QWidget::mousePressEvent(e);
}

void StatycznySkalowalny::mouseReleaseEvent(QMouseEvent* e) {
  bool klik = wcisniety_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  // Cleared on a release of whichever button, so letting go of the right button while the left is
  // held cancels the click.
  wcisniety_ = false;
  if (klik && lbClick) lbClick();
  QWidget::mouseReleaseEvent(e);
}

}  // namespace qv
