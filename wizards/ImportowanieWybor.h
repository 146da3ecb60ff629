#pragma once
// The ribbon's "Importuj": the choice between the accounting product's data and the persons of
// another saved set. A set that holds no return the product can fill goes straight to the
// persons' import. Going on closes this wizard and runs the chosen one in its place.

#include <memory>

#include "wizards/Kreator.h"
#include "wizards/OtoczenieImportu.h"

namespace qv {

class ImportowanieWybor : public Kreator {
 public:
  explicit ImportowanieWybor(const OtoczenieImportu& o);
  ~ImportowanieWybor() override;

  // init: without an open set the user is told so and nothing opens.
  void uruchom();
  void wybierzImportowanie();

  // The wizard started in this one's place (Importowanie or ImportowanieDO), or null.
  Kreator* wybrany() const { return wybrany_.get(); }

  // Whether the set holds a return the accounting product can fill.
  static bool MaZeznanieDlaProgramu(const FormularzZestawienie& z);

 private:
  template <class K>
  void uruchomWybrany();

  OtoczenieImportu o_;
  std::unique_ptr<Kreator> wybrany_;
};

}  // namespace qv
