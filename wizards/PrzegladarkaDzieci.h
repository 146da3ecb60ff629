#pragma once
// The children grid of the children wizard (PrzegladarkaDzieci): one row per child, its
// names, PESEL (from which the birth date follows), birth date and disability certificate
// edited in place, and the button that opens the child's relief window
// (PrzegladarkaDzieciOdliczenia): the months each person deducts for the child and the limits,
// the proposed ones recomputed over copies of all children at every change (shown only once
// computed: nothing without a set), stored into the row when the user accepts the window;
// above the income limit of the relief for one child a note names the months that carry no
// relief. The wizard's working rows hold the birth date as a
// date; the set keeps it as text.

#include <optional>
#include <vector>

#include "forms/set/WierszDziecka.h"
#include "wizards/SiatkaKreatora.h"

namespace qv {

class FormularzZestawienie;

// One child as the wizard edits it: the set's record, and the birth date as a date (none in a
// new row, which shows the picture of a date).
struct DzieckoKreatora {
  WierszDziecka w;
  std::optional<Data> dataUrodzenia;
  // The months are the set's or the user's (the relief window accepted): they stay as ticked.
  // A new row's months follow its birth date until then, so that only the months that count
  // are ticked.
  bool miesiaceWybrane = false;
};

// The set's record of the child, with the date as the set keeps it (DDMMYYYY or "").
WierszDziecka WierszZestawienia(const DzieckoKreatora& d);

// The relief window over the grid's row `nr` of `wiersze`; `z` recomputes the relief (none:
// nothing is recomputed).
std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaDzieciOdliczenia(std::vector<DzieckoKreatora>& wiersze, int nr,
                                                                 FormularzZestawienie* z);

class PrzegladarkaDzieci : public SiatkaKreatora {
 public:
  PrzegladarkaDzieci(std::vector<DzieckoKreatora> wiersze, FormularzZestawienie* z);
  static DzieckoKreatora pustyWiersz() { return {}; }
  void ustawIlosc(int n);
  std::vector<DzieckoKreatora>& wiersze() { return wiersze_; }

  int ileWierszy() const override { return static_cast<int>(wiersze_.size()); }
  std::string tekst(int wiersz, int kolumna) const override;
  bool zaznaczone(int wiersz, int kolumna) const override;
  Data data(int wiersz, int kolumna) const override;
  void zaznaczono(int wiersz, int kolumna, bool z) override;
  void wpisanoDate(int wiersz, int kolumna, const Data& d) override;
  void itemSelected(int wiersz, int kolumna) override;

 protected:
  void ustawTekst(int wiersz, int kolumna, std::string t) override;

 private:
  std::vector<DzieckoKreatora> wiersze_;
  FormularzZestawienie* z_;
};

}  // namespace qv
