#pragma once
// The children wizard: to which return the child relief goes (per person when spouses file
// separately), how many children, each child's data and relief in the children grid; at the
// end the children go into the set's children list, the chosen return gets the PIT/O copies the
// children need, those copies are emptied and recomputed (which writes the children into their
// rows), and the outcome is reported with the notices on the income limit and on returns that
// give no child relief.

#include <memory>
#include <string>
#include <vector>

#include "wizards/KreatorOdliczeniePitO.h"
#include "wizards/PolaKreatora.h"
#include "wizards/PrzegladarkaDzieci.h"

namespace qv {

class KreatorDzieci : public KreatorOdliczeniePitO {
 public:
  explicit KreatorDzieci(const OtoczenieKreatorow& o);

  void Start();
  void MoznaOdliczyc() override;
  void LiczbaDzieci();
  void DaneDzieci();
  void Koniec();
  bool CzyUwzgledniacPit28() const override { return true; }
  static DzieckoKreatora SkopiujDziecko(const WierszDziecka& s);

  PoleObrotowe* liczba() const { return liczba_.get(); }
  PrzegladarkaDzieci* przegladarka() const { return siatka_.get(); }
  const std::vector<DzieckoKreatora>& aDzieci() const { return aDzieci_; }

 private:
  void Przeczytaj();
  bool Zapisz(std::vector<std::string>& uwagi, FormularzDane*& pitO);
  static void WyczyscPitO(FormularzDane& kopia, int wiersz = 1);

  std::vector<DzieckoKreatora> aDzieci_;
  std::shared_ptr<PoleObrotowe> liczba_;
  std::shared_ptr<PrzegladarkaDzieci> siatka_;
};

}  // namespace qv
