#pragma once
// The layout check of a drawing: taken from a recording surface's own record of the texts it
// drew (where their characters lie, measured with the font they were drawn in) and of the
// boxes it drew, never from pixels. It finds
//   - two texts whose characters overlap;
//   - a text that leaves the box the drawing gave it (across or up and down);
//   - a text that crosses an edge of the smallest box drawn around the middle of its baseline
//     (a caption running into the next box, a line past the page's border, a heading wrapped
//     onto the row below);
//   - a text outside the area that is printed, when one is given;
//   - and, checked apart (SprawdzNapisyPrzyLiniach), a text whose ink crosses or touches a level
//     line of the page: a rule drawn across it or a side of a box drawn as an outline.
// Where a text's characters lie is what the surface recorded (PlotnoNagrywane::Napis); a blank
// text leaves no mark and takes no part. Overlaps up to the tolerance (in the surface's units)
// count as touching, not as overlapping.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Geometria.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv {

struct BladUkladu {
  enum class Rodzaj {
    Nachodza,       // napis and drugi overlap
    PozaRamka,      // napis leaves the box it was given (ramka)
    PozaProstokat,  // napis crosses a side of the box drawn around it (ramka)
    PozaObszarem,   // napis reaches outside the area given (ramka)
    NaLinii,        // napis crosses or touches the level line ramka (y1 == y2)
  };
  Rodzaj rodzaj;
  std::size_t napis;      // index into the surface's napisy()
  std::size_t drugi = 0;  // the other text of an overlap
  Prostokat ramka;        // the box left or crossed
  double oIle = 0;        // by how much (the overlap's smaller side, or the distance outside)
};

std::vector<BladUkladu> SprawdzUklad(const PlotnoNagrywane& plotno, double tolerancja,
                                     const std::optional<Prostokat>& obszar = std::nullopt);

// The texts whose ink runs into a level line drawn over the same stretch of the page: a line
// above a text's middle that its ink crosses or comes nearer to than `odstep` (in the
// surface's units: a caption touching the rule above it), a line below that its ink goes
// through by more than `odstep` (a heading over the lower rule of its band; a text may stand
// on a line beneath it, as on a ruled line). A text meets a line only where the two overlap
// across by more than `odstep`; a line drawn from a text's first ink to its last strikes it
// out and is no fault. oIle: how far the ink reaches past the allowed.
std::vector<BladUkladu> SprawdzNapisyPrzyLiniach(const PlotnoNagrywane& plotno, double odstep);

// One line per fault, naming the texts and where they lie.
std::string OpiszBledyUkladu(const PlotnoNagrywane& plotno, const std::vector<BladUkladu>& bledy);

}  // namespace qv
