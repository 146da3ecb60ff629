#pragma once
// The key codes of the form pages, and the one table that turns a toolkit key into them.
//
// A character key gives its character's code point; a key that is no character gives 0x10000
// plus its virtual-key number; Shift adds 0x20000 and Ctrl 0x40000 to those; control
// characters keep their codes (Ctrl+C 3, Ctrl+J 10, Enter 13, Ctrl+V 22, Esc 27).
//
// Headless: the table takes the toolkit's key number, the modifiers and the key's text as
// plain values, so it is tested without a display.

#include <string_view>

namespace qv::klawisz {

inline constexpr int kNieZnak = 0x10000;
inline constexpr int kShift = 0x20000;
inline constexpr int kCtrl = 0x40000;

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int NowaLinia = 10;  // line feed, Ctrl+J
inline constexpr int Enter = 13;
inline constexpr int CtrlA = 1;
inline constexpr int CtrlC = 3;
inline constexpr int CtrlV = 22;
inline constexpr int Esc = 27;
inline constexpr int Spacja = 32;
inline constexpr int PageUp = kNieZnak + 0x21;    // 65569
inline constexpr int PageDown = kNieZnak + 0x22;  // 65570
inline constexpr int End = kNieZnak + 0x23;       // 65571
inline constexpr int Home = kNieZnak + 0x24;      // 65572
inline constexpr int Lewo = kNieZnak + 0x25;      // 65573
inline constexpr int Gora = kNieZnak + 0x26;      // 65574
inline constexpr int Prawo = kNieZnak + 0x27;     // 65575
inline constexpr int Dol = kNieZnak + 0x28;       // 65576
inline constexpr int Insert = kNieZnak + 0x2D;    // 65581
inline constexpr int Delete = kNieZnak + 0x2E;    // 65582
inline constexpr int ShiftTab = kShift + Tab;                   // 131081
inline constexpr int CtrlEnter = kCtrl + kNieZnak + Enter;      // 327693
inline constexpr int ShiftInsert = kShift + Insert;             // 196653
// The main event loop's older code for Shift+Tab (0x10000 + 9 + 0x100); taken as Shift+Tab.
inline constexpr int ShiftTabPetli = kNieZnak + Tab + 0x100;    // 65801

// Modifiers as the table takes them.
struct Modyfikatory {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The code of a key: `klawiszQt` the toolkit's key number (Qt::Key), `tekst` the UTF-8 text
// the key produced. 0 for a key with no code (a bare modifier, an unmapped key).
int KodZKlawisza(int klawiszQt, Modyfikatory m, std::string_view tekst);

}  // namespace qv::klawisz
