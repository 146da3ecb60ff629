#pragma once
// Printing the whole set through the program's printing layer: the job is the form print job
// of the pages, the printer the one chosen last, or a PDF file in the unattended mode.

#include <memory>

#include "forms/set/UslugiZestawienia.h"

namespace qv {

struct StanProgramu;
class Drukarka;

// `ekran` is the printer of the screen session (not owned); the unattended mode's PDF file is
// read from the program state at each job.
std::shared_ptr<DrukowanieZestawienia> NoweDrukowanieZestawienia(StanProgramu& s, Drukarka& ekran);

}  // namespace qv
