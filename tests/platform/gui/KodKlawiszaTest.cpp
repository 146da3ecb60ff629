/*
 * Checks, row by row from a table, how a Qt key press becomes one integer code.
 */
#include "platform/gui/KodKlawisza.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace qv;

TEST(KodKlawisza, KodyKlawiszyJakIchUzywaPetla) {
  struct P {
    int klawisz;
    Qt::KeyboardModifiers mod;
    QString tekst;
    int kod;
  };
  // Ctrl with a letter gives its place in the alphabet, N being 14, even when the event carries no
  // text. Ctrl+Alt differs: without text it gives 0, with text the character's code, 0x105 for
  // "ą". The paging, arrow, Delete and F1 codes lie above 65535, clear of the character codes
  // here.
  const P przypadki[] = {
      {Qt::Key_N, Qt::ControlModifier, "\x0e", 14},    {Qt::Key_O, Qt::ControlModifier, "", 15},
      {Qt::Key_S, Qt::ControlModifier, "", 19},        {Qt::Key_P, Qt::ControlModifier, "", 16},
      {Qt::Key_PageDown, Qt::NoModifier, "", 65570},   {Qt::Key_PageUp, Qt::NoModifier, "", 65569},
      {Qt::Key_Down, Qt::NoModifier, "", 65576},       {Qt::Key_Delete, Qt::NoModifier, "", 65582},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},      {Qt::Key_Tab, Qt::ShiftModifier, "", K_SH_TAB},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", K_SH_TAB}, {Qt::Key_F1, Qt::NoModifier, "", 65648},
      {Qt::Key_A, Qt::NoModifier, "a", 'a'},           {Qt::Key_unknown, Qt::NoModifier, "ż", 0x17c},
      {Qt::Key_Shift, Qt::ShiftModifier, "", 0},       {Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, "", 0},
      {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "ą", 0x105},
  };
  for (const auto& p : przypadki) {
    QKeyEvent e(QEvent::KeyPress, p.klawisz, p.mod, p.tekst);
    EXPECT_EQ(KodKlawisza(e), p.kod) << p.klawisz;
  }
}
