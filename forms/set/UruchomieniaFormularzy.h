#pragma once
// Opening a form through its module's row: the forms tree, the document controller, the
// wizards and the set name the form by its code and pass the launcher's arguments. A form of
// the program whose module is not built yet is not opened, and the user is told plainly that
// the form is not available yet.

#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/DrzewoFormularzy.h"

namespace qv {

// Runs the launcher of the row of `w.kod` with the arguments; without a row, the notice that
// the form is not available yet, and false.
bool UruchomFormularz(const WywolanieFormularza& w);

// A form of the program without its module row or window: an internal fault.
[[noreturn]] void ModulNiepodlaczony(std::string_view kod);

}  // namespace qv
