#pragma once
// The window implementation of the progress of long work: a modal progress window over the
// main window with the steps done of all and "Anuluj". While it is up the program's windows
// take no input, so a key or a close pressed meanwhile reaches the progress window (Escape and
// closing it stop the work) and is not kept to act once the work is over; it repaints as each
// step is done.

#include <functional>

#include "platform/ui/PostepPracy.h"

class QWidget;

namespace qv {

// `wlasciciel` gives the window it stands over; `opoznienieMs`: work that ends sooner shows no
// window at all.
FabrykaPostepu PostepPracyQt(std::function<QWidget*()> wlasciciel, int opoznienieMs = 500);

}  // namespace qv
