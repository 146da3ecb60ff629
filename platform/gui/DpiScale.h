#pragma once
// The application-wide scale factor of the scalable windows: positions and sizes given in
// logical units of 1/96 inch are multiplied by `nScale` to give the window system's pixels.
// Qt already maps its pixels to the screen's density, so the system factor is what the
// user's font-DPI setting adds on top (1 on a plain 96-dpi setup).

#include <QPoint>
#include <QSize>

namespace qv {

class DpiScale {
 public:
  static double nScale();
  static void ustawNScale(double skala);  // values <= 0 are ignored
  static bool lUseSystemSettings();
  // Switching it on makes nScale follow SystemScale() again.
  static void ustawUseSystemSettings(bool tak);
  static double SystemScale();

  static int Scale(double n);
  static QSize Scale(QSize s);
  static QPoint Scale(QPoint p);
  static double descale(double n);
  static QSize descale(QSize s);

  // Back to the start-up state (tests).
  static void resetuj();
};

}  // namespace qv
