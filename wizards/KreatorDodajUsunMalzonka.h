#pragma once
// The filing-mode change wizard: the choice of the new mode, a warning naming the old and the
// new one, and the end page, which writes the new mode into the set, rebuilds the forms tree
// and opens the taxpayer's main return. Flags, counters and form data of both persons stay.

#include <memory>
#include <string>

#include "wizards/Kreator.h"
#include "wizards/OtoczenieKreatorow.h"

namespace qv {

class KreatorDodajUsunMalzonka : public Kreator {
 public:
  // Sets the wizard up; false from otwarty() when there is no set or the set carries the
  // reference number of a sent e-declaration (nothing is shown then).
  explicit KreatorDodajUsunMalzonka(const OtoczenieKreatorow& otoczenie);
  bool otwarty() const { return otwarty_; }
  void uruchom();

  static std::string typSposobuRozliczania(int n);

  void wyborSposobu();
  void ostrzezenie();
  void koniec();

 private:
  OtoczenieKreatorow o_;
  std::string cBiezacySposob_;
  bool otwarty_ = false;
};

}  // namespace qv
