#pragma once
// The program's entry: the start-up order, the four ways of starting (a set linked to the
// accounting product, a set file, the unattended PDF print, or empty) and the event loop.

#include <string>
#include <vector>

namespace qv {

struct StanProgramu;
struct ParametryStartu;

// The whole run; gives the process's exit status.
int MAIN(int argc, char** argv);

// True when the arguments ask for the unattended PDF print ("-pdf" with a value).
bool TrybPDF(const std::vector<std::string>& argumenty);

// The choice of the set at start-up: a set linked to the accounting product when an
// identifier is given and the set file does not exist, else the set file (and then the
// accounting product's data folder handed to it), else nothing.
void WybierzZestaw(StanProgramu& s, const ParametryStartu& p);
// The unattended print of the whole set; gives the exit status (non-zero with no set).
int DrukujDoPDF(StanProgramu& s, const ParametryStartu& p);

}  // namespace qv
