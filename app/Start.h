#pragma once
// The program's entry: the start-up order, the four ways of starting (a set linked to the
// accounting product, a set file, the unattended PDF print, or empty) and the event loop.

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct StanProgramu;
struct ParametryStartu;
class Okno;

// Puts the program's parts (document controller, form modules, e-declarations, printing)
// into the seams of the main window once it exists, before any set is opened. The program
// passes its own; tests of the start-up pass none.
using PolaczenieCzesci = std::function<void(StanProgramu&, Okno&)>;

// The whole run; gives the process's exit status.
int MAIN(int argc, char** argv, const PolaczenieCzesci& polacz = {});

// True when the arguments ask for the unattended PDF print ("-pdf" with a value).
bool TrybPDF(const std::vector<std::string>& argumenty);

// The choice of the set at start-up: a set linked to the accounting product when an
// identifier is given and the set file does not exist, else the set file (and then the
// accounting product's data folder handed to it), else nothing.
void WybierzZestaw(StanProgramu& s, const ParametryStartu& p);
// The unattended print of the whole set; gives the exit status (non-zero with no set).
int DrukujDoPDF(StanProgramu& s, const ParametryStartu& p);

}  // namespace qv
