#pragma once
// The children wizard: to which return the child relief goes (per person when spouses file
// separately), how many children, each child's data and relief in the children grid. The last
// page says what will be written, with the notices on the income limit and on returns that
// give no child relief; only "Zakończ" puts the children into the set's children list, gives
// the chosen return the PIT/O copies the children need, empties those copies and recomputes
// them (which writes the children into their rows).

#include <memory>
#include <string>
#include <vector>

#include "wizards/KreatorOdliczeniePitO.h"
#include "wizards/PolaKreatora.h"
#include "wizards/PrzegladarkaDzieci.h"
#include "wizards/RoznicaZestawow.h"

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
  // PIT-28 and PIT-36L carry the children on their PIT/O for the large-family relief only.
  std::vector<std::string> UwagaBezOdliczenia(const FormularzDane& zwrot) const override;
  static DzieckoKreatora SkopiujDziecko(const WierszDziecka& s);

  PoleObrotowe* liczba() const { return liczba_.get(); }
  PrzegladarkaDzieci* przegladarka() const { return siatka_.get(); }
  const std::vector<DzieckoKreatora>& aDzieci() const { return aDzieci_; }

 private:
  void Przeczytaj();
  // The returns whose PIT/O will carry the children; false when some child's relief has none.
  bool MoznaZapisac(const std::vector<DzieckoKreatora>& wiersze, std::vector<FormularzDane*>& zwroty);
  // The last page's lines on what the rows change: a PESEL and a birth date other than the set's
  // row of the same child (the same PESEL, or the same name) holds, each named ("Data urodzenia
  // dziecka Ala Nowak: 10.05.2024 → 10.05.2025"), and the ticked months the birth date leaves out
  // of the relief.
  std::vector<std::string> ZmianyDzieci(const std::vector<DzieckoKreatora>& wiersze) const;
  bool Zapisz();
  // The last page's writing made on a copy of the set, which its lines name and "Zakończ" keeps.
  std::shared_ptr<ZmianaNaKopii> zmiana_;
  static void WyczyscPitO(FormularzDane& kopia, int wiersz = 1);

  std::vector<DzieckoKreatora> aDzieci_;
  std::shared_ptr<PoleObrotowe> liczba_;
  std::shared_ptr<PrzegladarkaDzieci> siatka_;
  // What the one rule of a set's texts took out of the rows typed or pasted, kept with those
  // rows when the grid is built again from them (back from the last page).
  std::vector<std::string> usunieto_;
};

}  // namespace qv
