/*
 * Builds the marks inside a static's initialiser, so later calls return the same pixmaps without
 * building them again.
 */
#include "app/Znaczniki.h"

#include "platform/gui/Bitmapa.h"

namespace qv {

const Znaczniki& ZnacznikiFormularzy() {
  static const Znaczniki z = [] {
    Znaczniki w;
    w.XbpBitmapYes = BITMAPA(9, 0.75);
    w.XbpBitmapNo = QPixmap(1, 1);
    // A new QPixmap's pixels are uninitialised until filled.
    w.XbpBitmapNo.fill(Qt::transparent);
    w.XbpBitmapCross = BITMAPA(24, 0.75);
    w.XbpBitmapLock = BITMAPA(127, 0.75);
    w.XbpBitmapPaperClip = BITMAPA(166, 0.75);
    w.XbpBitmapCalculator = BITMAPA(20, 0.75);
    return w;
  }();
  return z;
}

}  // namespace qv
