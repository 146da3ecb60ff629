#pragma once
// The marks that form pages draw (yes, no, cross, lock, paper clip, calculator): pictures of
// the core set at three quarters of their size; "no" is an empty picture.

#include <QPixmap>

namespace qv {

struct Znaczniki {
  QPixmap XbpBitmapYes, XbpBitmapNo, XbpBitmapCross, XbpBitmapLock, XbpBitmapPaperClip, XbpBitmapCalculator;
};

// Made on first use (a window system must exist by then) and kept for the run.
const Znaczniki& ZnacznikiFormularzy();

}  // namespace qv
