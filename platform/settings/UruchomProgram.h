#pragma once
// Starting other programs: always a program and a list of arguments handed over as they are,
// never a command line for a shell, so no text that reaches an argument can change what runs.

#include <optional>
#include <string>
#include <vector>

namespace qv {

// Starts the program (looked up in PATH when the name holds no "/") and, when `czekaj`,
// waits for it; gives its exit status (0 when not waiting and it started), or nullopt when
// it could not be started.
std::optional<int> UruchomProgram(const std::string& program, const std::vector<std::string>& argumenty,
                                  bool czekaj = false);

// True when a program of that name can be found in PATH (or, with a "/", is executable).
bool JestProgram(const std::string& program);

// The suite's OPENWEB: opens a web address given without its scheme ("www.example.org/x")
// in the user's browser through xdg-open. Only "https://" addresses are opened; an address
// with blanks, control characters or a scheme of its own is refused (false).
bool OPENWEB(const std::string& adresBezSchematu);
// The full address OPENWEB would open, or "" when it refuses the text.
std::string AdresDoOtwarcia(const std::string& adresBezSchematu);

}  // namespace qv
