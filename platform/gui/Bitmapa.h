#pragma once
// The pictures: the core library's numbered picture set (BITMAPA) and the program's own
// bitmap resources. They are drawn by the program itself, so nothing is loaded from files at
// run time; a number outside the set gives an empty (transparent) picture of the usual size.

#include <QIcon>
#include <QPixmap>
#include <optional>

namespace qv {

// Picture `nr` of the core set at the given scale (1 = 32 x 32 pixels for the ribbon's
// pictures, 20 x 20 for the small arrows and marks).
QPixmap BITMAPA(int nr, double skala = 1.0);
// True when the core set has a picture of that number.
bool JestBitmapa(int nr);
// An icon of picture `nr` (and `nrWylaczonej` for its disabled state), as an icon holding both
// pictures added as they are; the pictures are drawn only when the icon is first asked for one,
// so a button whose state is not shown yet (or a window not painted yet) draws none.
QIcon IkonaBitmapy(int nr, std::optional<int> nrWylaczonej, double skala = 1.0);

// The program's own bitmap resources: 11-14 the panel's attach and detach buttons (grey for
// the disabled state), 120 and 121 the charity's logo (121 with a transparent background).
QPixmap ZasobBitmapy(int nr);

}  // namespace qv
