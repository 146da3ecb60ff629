#pragma once
// The base of the main window: its initial size and place, its minimum size, shown maximised
// with the focus, the application's main window. The title-bar buttons are the window
// manager's on Linux; their close goes through the same close handling (closeEvent).

#include <QSize>
#include <optional>

#include "platform/gui/DialogSkalowalny.h"

namespace qv {

// 1024 x 768 on a desktop at least 1024 wide, else 800 x 600 (logical units).
QSize DomyslnyRozmiarOkna(int szerokoscPulpitu);
// The top-left corner that centres a window of that size on the desktop (the suite's
// SRODEKOKNA, in Qt's top-left terms).
QPoint SRODEKOKNA(QSize pulpit, QSize rozmiar);

class QVGlowneOkno : public DialogSkalowalny {
 public:
  // `rozmiar`: logical units; none: DomyslnyRozmiarOkna for the primary screen.
  explicit QVGlowneOkno(std::optional<QSize> rozmiar = std::nullopt);
  // Builds the menu (subclass), shows it maximised with the focus when `pokaz`.
  QVGlowneOkno& create(bool pokaz = true);
  int iloscOkien() const { return 0; }

 protected:
  virtual void StworzMenu() = 0;
};

}  // namespace qv
