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

}  // namespace qv
