#pragma once
// The window side of the document controller's dialogs: the open and save dialogs of set
// files and the three-answer question before closing, on Qt Widgets.

#include <QWidget>

#include "forms/set/SerializatorOtoczenie.h"

namespace qv {

// Fills the dialogs of `o`: the open dialog and the question are owned by `okno` (the main
// window; may be null), the save dialog by no window.
void UstawOknaSerializatora(OtoczenieSerializatora& o, QWidget* okno);

}  // namespace qv
