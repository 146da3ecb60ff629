#pragma once
// The layout check of a drawing: taken from a recording surface's own record of the texts it
// drew (where their characters lie, measured with the font they were drawn in) and of the
// boxes it drew, never from pixels. It finds
//   - two texts whose characters overlap;
//   - a text that leaves the box the drawing gave it (across or up and down);
//   - a text that crosses an edge of the smallest box drawn around the middle of its baseline
//     (a caption running into the next box, a line past the page's border, a heading wrapped
//     onto the row below);
//   - a text outside the area that is printed, when one is given.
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
  };
  Rodzaj rodzaj;
  std::size_t napis;      // index into the surface's napisy()
  std::size_t drugi = 0;  // the other text of an overlap
  Prostokat ramka;        // the box left or crossed
  double oIle = 0;        // by how much (the overlap's smaller side, or the distance outside)
};

std::vector<BladUkladu> SprawdzUklad(const PlotnoNagrywane& plotno, double tolerancja,
                                     const std::optional<Prostokat>& obszar = std::nullopt);

// One line per fault, naming the texts and where they lie.
std::string OpiszBledyUkladu(const PlotnoNagrywane& plotno, const std::vector<BladUkladu>& bledy);

}  // namespace qv
