#pragma once
// The program's parts put together: what the executable installs into the seams of the
// start-up, the main window, the return set and the form engine.

namespace qv {

struct StanProgramu;
class Okno;

void PolaczCzesciProgramu(StanProgramu& s, Okno& okno);

}  // namespace qv
