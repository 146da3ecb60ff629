/*
 * Converts between logical units and pixels with the factor from DpiScale, asked for anew in each
 * conversion, and maps the window's state to numbers and back.
 */
#include "platform/gui/DialogSkalowalny.h"

#include <cmath>

#include "platform/gui/DpiScale.h"

namespace qv {

DialogSkalowalny::DialogSkalowalny(QWidget* rodzic) : QWidget(rodzic), obszar_(new QWidget(this)) {
  obszar_->setObjectName(QStringLiteral("drawingArea"));
}

double DialogSkalowalny::nScale() const { return DpiScale::nScale(); }
int DialogSkalowalny::ScaleSize(double n) const { return static_cast<int>(std::lround(n * nScale())); }
QSize DialogSkalowalny::ScaleSize(QSize s) const { return {ScaleSize(s.width()), ScaleSize(s.height())}; }
double DialogSkalowalny::DescaleSize(double n) const { return n / nScale(); }
// Rounds to the nearest whole unit: at a factor of 1.25, 101 units become 126 pixels, and 126 /
// 1.25 = 100.8 gives 101 again.
QSize DialogSkalowalny::DescaleSize(QSize s) const {
  return {static_cast<int>(std::lround(DescaleSize(s.width()))), static_cast<int>(std::lround(DescaleSize(s.height())))};
}

QSize DialogSkalowalny::currentSize() const { return DescaleSize(size()); }
QSize DialogSkalowalny::drawingAreaCurrentSize() const { return DescaleSize(obszar_->size()); }

void DialogSkalowalny::setFrameState(int stan) {
  switch (stan) {
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: showNormal(); break;
  }
}

int DialogSkalowalny::getFrameState() const {
  // Minimised is tested first because Qt can hold both states at once for a window minimised while
  // maximised.
  if (isMinimized()) return 1;
  if (isMaximized()) return 2;
  return 3;
}

}  // namespace qv
