#pragma once
// The base of the wizards that write into the open set while one of its forms may be on
// screen: after writing they bring that form up to date (OdswiezFormularz), and when the
// wizard window goes the input focus goes back to the main window (destroy).

#include "wizards/Kreator.h"
#include "wizards/OtoczenieKreatorow.h"

namespace qv {

class KreatorF : public Kreator {
 public:
  explicit KreatorF(const OtoczenieKreatorow& o) : o_(o) {}

  // Nothing without an open set or active form data; otherwise the form data are recomputed
  // and, when the form's window is open, its pages redrawn (the environment's hook).
  KreatorF& OdswiezFormularz();
  void destroy() override;

  // A wizard refuses to open (no window, no message) without a set, or when the set carries the
  // gateway's reference number of a sent e-declaration.
  bool moznaOtworzyc() const;
  // Runs the modal loop once the first page is built.
  void uruchom();
  bool otwarty() const { return otwarty_; }

 protected:
  const OtoczenieKreatorow& otoczenie() const { return o_; }
  OtoczenieKreatorow o_;
  bool otwarty_ = false;
};

}  // namespace qv
