/*
 * Translates a Qt key event into one number, trying control letters first, then named keys,
 * function keys and finally the typed text.
 */
#include "platform/gui/KodKlawisza.h"

#include <QKeyEvent>

namespace qv {

int KodKlawisza(const QKeyEvent& e) {
  const int k = e.key();
  const auto mod = e.modifiers();
  const bool ctrl = mod.testFlag(Qt::ControlModifier);
  // Alt is excluded so that AltGr letters reach the text step below; Ctrl+S gives 19.
  if (ctrl && !mod.testFlag(Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) return k - Qt::Key_A + 1;
  switch (k) {
    case Qt::Key_PageUp: return K_PGUP;
    case Qt::Key_PageDown: return K_PGDN;
    case Qt::Key_End: return K_END;
    case Qt::Key_Home: return K_HOME;
    case Qt::Key_Left: return K_LEFT;
    case Qt::Key_Up: return K_UP;
    case Qt::Key_Right: return K_RIGHT;
    case Qt::Key_Down: return K_DOWN;
    case Qt::Key_Insert: return mod.testFlag(Qt::ShiftModifier) ? K_SH_INS : K_INS;
    case Qt::Key_Delete: return K_DEL;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ctrl ? K_CTRL_ENTER : K_ENTER;
    case Qt::Key_Escape: return K_ESC;
    case Qt::Key_Backspace: return K_BS;
    case Qt::Key_Backtab: return K_SH_TAB;
    case Qt::Key_Tab: return mod.testFlag(Qt::ShiftModifier) ? K_SH_TAB : K_TAB;
    default: break;
  }
  // F1 is 65536 + 112 = 65648, and the rest follow in order up to F12.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 65536 + 0x70 + (k - Qt::Key_F1);
  QString t = e.text();
  // AltGr arrives as Ctrl+Alt on some systems: its character (ą, ę, ...) is still a character.
  if (!t.isEmpty() && (!ctrl || mod.testFlag(Qt::AltModifier))) {
    // Converted to UCS-4 so that a character stored as a surrogate pair yields one code point.
    // Control characters and 127 are dropped.
    uint c = t.toUcs4().value(0);
    if (c >= 32 && c != 127) return static_cast<int>(c);
  }
  return 0;
}

}  // namespace qv
