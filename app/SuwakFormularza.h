#pragma once
// The scroll bars of the form canvas (oScrH, oScrV): their own type, with no behaviour beyond
// the toolkit's scroll bar. The form window sets orientation, range, page step, parent and
// geometry through the base class; their thickness is the page's SCROLLGRUBOSC.
//
// Window code: part of the program's form window (SilnikFormularzyOkna).

#include <QScrollBar>

namespace qv {

class SuwakFormularza : public QScrollBar {
  Q_OBJECT

 public:
  // Exactly the base class's constructors, arguments passed on unchanged.
  using QScrollBar::QScrollBar;
};

}  // namespace qv
