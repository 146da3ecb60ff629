#pragma once
// The rules that turn the flags and counters of a return set into the rows of the proposal
// tree, one rule per family of returns, and the order in which the tree calls them for each
// filing mode. The rules also settle the dependent fields of the set on the way (an
// attachment that no chosen return can carry is dropped, the PIT/D owner and carrier and the
// PIT/ZG preference follow the chosen returns), so building the rows can change the set.
//
// Pure: no window, no message; tested as tables of set state against rows and corrections.

#include <vector>

#include "wizards/WierszPomocnikaKreatoraZestawienia.h"

namespace qv {

class FormularzZestawienie;

using WierszeKreatora = std::vector<WierszPomocnikaKreatoraZestawienia>;

class ReguleZestawienia {
 public:
  explicit ReguleZestawienia(FormularzZestawienie& z) : z_(z) {}

  // The whole model: the filing-mode rows and then the rules in the order of the filing mode.
  WierszeKreatora UaktualnijWiersze();

  // The rules; `rodzic` null: the top level of `wiersze`. nKto is 1 or 2.
  void DodajPit28(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);
  void DodajPit3637(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic, bool lWspolnie);
  void DodajPit36L(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);
  void DodajPit38(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);
  void DodajPit39(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);
  void DodajDsf1(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);
  void DodajPitD();
  void DodajPitZG(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic);

  const WierszeKreatora& wiersze() const { return wiersze_; }

 private:
  // Appends a row under `rodzic` (or at the top level) and returns it. The reference stays
  // good until the next row is appended to the same parent.
  WierszPomocnikaKreatoraZestawienia& NowyWiersz(WierszPomocnikaKreatoraZestawienia* rodzic, std::string cID,
                                                 std::string cTresc, std::string cTooltip = {}, int nIkona = 0,
                                                 std::optional<AkcjaZestawienia> akcja = std::nullopt);
  // A row for a logical flag or a counter at person n ("usuń" when held, else "dodaj").
  WierszPomocnikaKreatoraZestawienia& wierszFlagi(WierszPomocnikaKreatoraZestawienia* rodzic, const std::string& id,
                                                  const std::string& tresc, const std::string& pole, int n,
                                                  bool jest, bool zeznanie);
  WierszPomocnikaKreatoraZestawienia& wierszLicznika(WierszPomocnikaKreatoraZestawienia* rodzic,
                                                     const std::string& id, const std::string& tresc,
                                                     const std::string& pole, int n, int ile);
  // PIT/B with PIT/BR after it (only under a chosen PIT/B).
  void wierszePitB(WierszPomocnikaKreatoraZestawienia* rodzic, const std::string& polePitB,
                   const std::string& polePitBR, int n, int ilePitB, int ilePitBR);

  FormularzZestawienie& z_;
  WierszeKreatora wiersze_;
};

}  // namespace qv

namespace qv {

// Clears every per-person flag and counter of the composition that no row of the set's
// current model offers: a choice the tree no longer shows (the attachments of a return taken
// away, a spouse's returns after switching to one person, PIT-36L in a joint return) must not
// come back as a form when the set creates its forms.
void UsunUkryteWybory(FormularzZestawienie& z);

}  // namespace qv
