#pragma once
// The page fields of a form's positions, declared in the order the page shows them: each
// position the counter is given takes the next field of its page. The pages number their
// fields in the same order, so a position and the field that shows it meet by their numbers.

namespace qv {

class FormularzDane;

class LicznikPol {
 public:
  // Fields of page `strona` of `fd`, the first one numbered `pole`.
  LicznikPol(FormularzDane& fd, int strona, int pole = 1) : fd_(fd), strona_(strona), pole_(pole) {}

  // `razy` sub-fields of position `pozycja`, each on the next field.
  LicznikPol& Dodaj(int pozycja, int razy = 1);
  // Positions `od` to `doPozycji`, one field each.
  LicznikPol& Zakres(int od, int doPozycji);
  // The next page: its fields numbered from 1 again.
  LicznikPol& Strona(int strona);
  // Takes the next field for the caller's own declarations (several sub-fields that one field
  // shows) and gives its number.
  int Nastepne() { return pole_++; }

  // The number the next field takes.
  int Pole() const { return pole_; }

 private:
  FormularzDane& fd_;
  int strona_;
  int pole_;
};

}  // namespace qv
