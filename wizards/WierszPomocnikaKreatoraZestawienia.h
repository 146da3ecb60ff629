#pragma once
// One row of the proposal tree's model: identifier (unique among the children of one
// parent), text, action word, icon number, the action on the set and the child rows. Model
// rows are never shown; the tree's visible items copy their fields.

#include <optional>
#include <string>
#include <vector>

#include "wizards/AkcjaZestawienia.h"

namespace qv {

// The icons of the proposal tree (resource numbers of the program).
enum IkonaPomocnika : int {
  kIkonaBrak = 0,
  kIkonaSposob = 3,        // the filing-mode row
  kIkonaZeznanie = 4,      // a main return the set holds
  kIkonaZalacznik = 5,     // an attachment the set holds
  kIkonaPodatnik = 6,
  kIkonaMalzonek = 7,
  kIkonaZeznanieBrak = 8,  // a main return the set does not hold
  kIkonaZalacznikBrak = 9, // an attachment the set does not hold
  kIkonaOpcja = 10,        // an option row
};

struct WierszPomocnikaKreatoraZestawienia {
  std::string cID;
  std::string cTresc;
  std::string cTooltip;
  int nIkona = kIkonaBrak;
  std::optional<AkcjaZestawienia> bWykonaj;
  std::vector<WierszPomocnikaKreatoraZestawienia> aDzieci;

  // The caption of the visible item: the text, then " [word]" when there is an action word.
  std::string podpis() const { return cTooltip.empty() ? cTresc : cTresc + " [" + cTooltip + "]"; }
};

}  // namespace qv
