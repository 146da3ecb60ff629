#pragma once
// The program's parts put together, in one place: the form modules' rows, and every hook the
// start-up, the main window, the return set, the form engine and the sections need. A hook
// the program does not install is an internal fault when it is called; BrakiPolaczen lists
// what is missing, and a test checks that the program's wiring leaves nothing out.

#include <string>
#include <vector>

namespace qv {

struct StanProgramu;
class Okno;

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno);

// What the program's wiring left out: every hook not installed, every incomplete row of the
// program's forms and every service of the return set not installed (empty: complete).
std::vector<std::string> BrakiPolaczen();

}  // namespace qv
