#pragma once
// A font as the form drawing asks for it: a family, a character height and an average
// character width (both in the units of the surface it is selected on) and a character set.

#include <string>

namespace qv {

struct Czcionka {
  std::string rodzina = "Arial";
  // Height of the characters (the em size), in the surface's units.
  double wysokosc = 0;
  // Average character width, in the surface's units. The font is scaled horizontally so that
  // its average character equals it; 0 keeps the font's own proportions.
  double szerokosc = 0;
  // Windows character set code; 238 is Central European. Kept for the record only: text is
  // UTF-8 throughout and the fonts hold the Polish letters.
  int zestawZnakow = 238;
  friend bool operator==(const Czcionka&, const Czcionka&) = default;
};

}  // namespace qv
