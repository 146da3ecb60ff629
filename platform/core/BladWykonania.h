#pragma once
// A run-time error raised by library code, as the suite's RAISEERROR raises one: it is
// written to the trace and thrown; the event loop catches it.

#include <stdexcept>
#include <string>

namespace qv {

class BladWykonania : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RAISEERROR(const std::string& opis);

// The reason of a failure as the user reads it: a run-time error's own text (the program's
// Polish one), else an internal fault, told plainly.
std::string PrzyczynaBledu(const std::exception* e);
// The line that gives the reason: "Przyczyna: <przyczyna>." (one full stop).
std::string LiniaPrzyczyny(const std::string& przyczyna);

}  // namespace qv
