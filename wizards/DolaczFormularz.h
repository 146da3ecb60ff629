#pragma once
// The attach-form wizard: lists exactly the forms the open set may still take; its last page
// names the one "Zakończ" will attach, and only "Zakończ" attaches it, closes the wizard and
// opens the new form through its launcher ("Anuluj" leaves the set as it was).

#include <string>
#include <vector>

#include "wizards/FormularzeDoDolaczenia.h"
#include "wizards/Kreator.h"
#include "wizards/OtoczenieKreatorow.h"

namespace qv {

class DolaczFormularz : public Kreator {
 public:
  explicit DolaczFormularz(const OtoczenieKreatorow& otoczenie);
  void uruchom();

  // Adds the form to the open set and rebuilds the forms tree; "" or the error text.
  std::string dolacz(const std::string& cIdentyfikator);
  // Opens the form through its launcher; "" or the error text.
  std::string uruchomFormularz(const std::string& cIdentyfikator);
  void formularzeDoDodania();
  void WyborFormularza();
  void Koniec();

  const std::vector<FormularzDoDolaczenia>& aFormularze() const { return aFormularze_; }

 private:
  OtoczenieKreatorow o_;
  std::vector<FormularzDoDolaczenia> aFormularze_;
};

}  // namespace qv
