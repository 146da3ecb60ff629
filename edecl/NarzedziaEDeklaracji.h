#pragma once
// Small helpers of the e-declaration layer that the suite's utility library would supply.

#include <string>
#include <string_view>

namespace qv {

// The text made usable as a file name: path separators, reserved and control characters
// become "_"; an empty result becomes "_".
std::string NORMALIZUJNAZWEPLIKU(std::string_view nazwa);

// The current chain of calls as text (for the diagnostic trace only).
std::string CALLSTACK();

}  // namespace qv
