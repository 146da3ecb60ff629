#include "forms/engine/okno/KodyKlawiszy.h"

#include <QtCore/qnamespace.h>

#include "platform/core/Tekst.h"

namespace qv::klawisz {

namespace {

struct Wiersz {
  int qt;
  int vk;  // the virtual-key number of a key that is no character
};

// The keys that are no character, with their virtual-key numbers.
constexpr Wiersz kKlawisze[] = {
    {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},   {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},   {Qt::Key_F1, 0x70},    {Qt::Key_F2, 0x71},
    {Qt::Key_F3, 0x72},     {Qt::Key_F4, 0x73},       {Qt::Key_F5, 0x74},    {Qt::Key_F6, 0x75},
    {Qt::Key_F7, 0x76},     {Qt::Key_F8, 0x77},       {Qt::Key_F9, 0x78},    {Qt::Key_F10, 0x79},
    {Qt::Key_F11, 0x7A},    {Qt::Key_F12, 0x7B},
};

int Flagi(Modyfikatory m) { return (m.shift ? kShift : 0) | (m.ctrl ? kCtrl : 0); }

}  // namespace

int KodZKlawisza(int k, Modyfikatory m, std::string_view tekst) {
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return m.ctrl ? CtrlEnter : Enter;
    case Qt::Key_Escape: return Esc;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Backtab: return ShiftTab;
    case Qt::Key_Tab: return m.shift ? ShiftTab : Tab;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return 0;
    default: break;
  }
  for (const Wiersz& w : kKlawisze)
    if (w.qt == k) return kNieZnak + w.vk + Flagi(m);
  // Ctrl with a letter is its control character (Ctrl+C 3, Ctrl+J 10, Ctrl+V 22); AltGr
  // arrives as Ctrl+Alt and still types its letter (ą, ę, ł...).
  if (m.ctrl && !m.alt && k >= Qt::Key_A && k <= Qt::Key_Z) return k - Qt::Key_A + 1;
  const std::u32string znaki = NaZnaki(tekst);
  if (znaki.empty()) return 0;
  const char32_t c = znaki.front();
  // A character beyond 0xFFFF would read as a key with flags: it has no code.
  if (c < 32 || c == 127 || c >= static_cast<char32_t>(kNieZnak)) return c < 32 ? static_cast<int>(c) : 0;
  return static_cast<int>(c);
}

}  // namespace qv::klawisz
