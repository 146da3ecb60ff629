#pragma once
// The base of the wizards that write into the open set while one of its forms may be on
// screen: after writing they bring that form up to date (OdswiezFormularz), and when the
// wizard window goes the input focus goes back to the main window (destroy).
//
// Bringing the form up to date is done by a shorter sequence than passing every page's change
// block field 0 and then showing the selected tab's page, with the same result: the form data
// are recomputed and copied into the pages once (UaktualnijFormularz); every page then redraws
// the fields whose shown text changed (PrzerysujPola), and the page of the selected tab is
// shown again at once. Taking every field back from the pages through the change blocks would
// only read the values just written and recompute the same data a second time. The steps
// after the recompute are the environment's hook (odswiezFormularz, installed by the
// program's wizard wiring in wizards/okno/KreatoryProgramu.cpp), since the pages are window
// code.

#include <optional>

#include "platform/core/Wartosc.h"
#include "wizards/Kreator.h"
#include "wizards/OtoczenieKreatorow.h"

namespace qv {

class KreatorF : public Kreator {
 public:
  explicit KreatorF(const OtoczenieKreatorow& o);

  // The set is marked unsaved (zmienionoZestaw) where what the wizard wrote left it other than
  // it was when the wizard opened; otherwise nothing is marked, since closing then asks
  // nothing either. Then, with active form data, the form data are recomputed and, when the
  // form's window is open, its pages redrawn (the environment's hook).
  KreatorF& OdswiezFormularz();
  // The mark alone, for a wizard that redraws the form itself.
  void OznaczZmiane();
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

 private:
  // The set as the wizard found it (Eksportuj), and which set that was.
  const FormularzZestawienie* zastany_ = nullptr;
  std::optional<Wartosc> zastanaZawartosc_;
};

}  // namespace qv
