#pragma once
// The filing-mode change wizard: the choice of the new mode, a warning naming the old and the
// new one, and the last page, which names what the change does (ZaplanujZmianeSposobu: which
// returns are made, moved or removed and whose figures go where). Only its "Zakończ" writes:
// the new mode with each person's figures on that person's own return, the forms tree rebuilt
// and the taxpayer's main return opened. "Anuluj" on any page leaves the set as it was.

#include <memory>
#include <string>

#include "wizards/Kreator.h"
#include "wizards/RoznicaZestawow.h"
#include "wizards/OtoczenieKreatorow.h"

namespace qv {

class KreatorDodajUsunMalzonka : public Kreator {
 public:
  // Sets the wizard up; false from otwarty() when there is no set. A set that carries the
  // reference number of a sent e-declaration gets one page: why the mode is not changed, and
  // that a filed return changes by "Korekta".
  explicit KreatorDodajUsunMalzonka(const OtoczenieKreatorow& otoczenie);
  bool otwarty() const { return otwarty_; }
  void uruchom();

  static std::string typSposobuRozliczania(int n);

  void wyborSposobu();
  void ostrzezenie();
  void koniec();
  void zlozone();

 private:
  // "Zakończ" of the last page: the change the page was read off kept; false when it could not
  // be.
  bool zmien(const ZmianaNaKopii& zmiana);
  OtoczenieKreatorow o_;
  std::string cBiezacySposob_;
  bool otwarty_ = false;
};

}  // namespace qv
