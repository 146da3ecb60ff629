/*
 * Sizes and centres the main window on the primary screen's available area, then builds the menu
 * and shows the window when create is called, since StworzMenu is virtual and cannot reach the
 * subclass from the constructor.
 */
#include "app/QVGlowneOkno.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/gui/DpiScale.h"

namespace qv {

QSize DomyslnyRozmiarOkna(int szerokoscPulpitu) {
  return szerokoscPulpitu >= 1024 ? QSize(1024, 768) : QSize(800, 600);
}

QPoint SRODEKOKNA(QSize pulpit, QSize rozmiar) {
  // A 1920 x 1040 desktop and a 1024 x 768 window give (448, 136).
  return {(pulpit.width() - rozmiar.width()) / 2, (pulpit.height() - rozmiar.height()) / 2};
}

QVGlowneOkno::QVGlowneOkno(std::optional<QSize> rozmiar) : DialogSkalowalny(nullptr) {
  QScreen* ekran = QGuiApplication::primaryScreen();
  QRect pulpit = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
  QSize logiczny = rozmiar.value_or(DomyslnyRozmiarOkna(pulpit.width()));
  QSize px = DpiScale::Scale(logiczny);
  resize(px);
  move(pulpit.topLeft() + SRODEKOKNA(pulpit.size(), px));
  setMinimumSize(px);
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

QVGlowneOkno& QVGlowneOkno::create(bool pokaz) {
  StworzMenu();
  if (pokaz) {
    setFrameState(2);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
  }
  return *this;
}

}  // namespace qv
