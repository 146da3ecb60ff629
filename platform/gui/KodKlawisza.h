#pragma once
// Key codes as the event loop and the form pages exchange them: a control letter is its
// control code (Ctrl+A 1 ... Ctrl+Z 26), a character is its Unicode code point, and the
// other keys are 65536 + the key's virtual-key number (Page Up 65569, Page Down 65570,
// End 65571, Home 65572, Left 65573, Up 65574, Right 65575, Down 65576, Insert 65581,
// Delete 65582, F1 65648 ... F12 65659). Enter 13, Esc 27, Backspace 8, Tab 9. Shift adds
// 0x20000 and Ctrl 0x40000 where the form pages tell the combination apart: Shift+Tab 131081,
// Shift+Insert 196653, Ctrl+Enter 327693 (the form engine's own table, KodyKlawiszy.h, gives the
// same). 0: a key with no code (a bare modifier).

class QKeyEvent;

namespace qv {

inline constexpr int K_CTRL_N = 14;
inline constexpr int K_CTRL_O = 15;
inline constexpr int K_CTRL_P = 16;
inline constexpr int K_CTRL_S = 19;
inline constexpr int K_PGUP = 65569;
inline constexpr int K_PGDN = 65570;
inline constexpr int K_END = 65571;
inline constexpr int K_HOME = 65572;
inline constexpr int K_LEFT = 65573;
inline constexpr int K_UP = 65574;
inline constexpr int K_RIGHT = 65575;
inline constexpr int K_DOWN = 65576;
inline constexpr int K_INS = 65581;
inline constexpr int K_DEL = 65582;
inline constexpr int K_ENTER = 13;
inline constexpr int K_ESC = 27;
inline constexpr int K_BS = 8;
inline constexpr int K_TAB = 9;
inline constexpr int K_SH_TAB = 131081;
inline constexpr int K_SH_INS = 196653;
inline constexpr int K_CTRL_ENTER = 327693;
inline constexpr int K_F10 = 65657;

int KodKlawisza(const QKeyEvent& e);

}  // namespace qv
