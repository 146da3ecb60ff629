#pragma once
// The special agricultural production branch wizard: one row of PIT/DS filled with a branch
// picked in the dictionary of branches (typing narrows the list) and the size of the branch in
// its unit; the branch number (two digits) and the size go into the row's fields, PIT/DS is
// recomputed and its pages redrawn. Opened by the branch and size fields of a PIT/DS row.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liczba.h"
#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"
#include "wizards/QVProstaPrzegladarka.h"

namespace qv {

class FormularzDane;

class KreatorDS : public KreatorF {
 public:
  static constexpr const char* kTabela = "DS";

  // `strona`, `pole`: the page (1 or 2) and the field of the row's branch number that was
  // activated. otwarty() is false without a set, without PIT/DS on screen, for a sent set, or
  // when the field shows no data.
  KreatorDS(const OtoczenieKreatorow& o, int strona, int pole);

  void WyborDS();
  void Koniec(int dzial, const std::string& ile);
  // What "Zakończ" will replace in the row: the branch number ("Numer działu: 02 → 03") and the
  // size, each only when it changes.
  std::vector<std::string> Zmiany(int dzial, const std::string& ile) const;

  QVProstaPrzegladarka* przegladarka() const { return przegladarka_.get(); }
  PoleTekstowe* rozmiar() const { return rozmiar_.get(); }
  PoleOpisu* jednostka() const { return jednostka_.get(); }
  int dzial() const { return nDzialWybrany_; }

 private:
  bool WpiszDaneDoFormularza(int dzial, const std::string& ile);
  // The branch number as the row holds it: two digits.
  static std::string TekstDzialu(int dzial);

  int nPoleDzialu_ = 0;
  int nSubPoleDzialu_ = 0;
  FormularzDane* oFD_ = nullptr;
  int nDzial_ = 0;
  std::string cIle_;
  int nDzialWybrany_ = 0;
  std::string cIleWybrane_;
  std::shared_ptr<QVProstaPrzegladarka> przegladarka_;
  std::shared_ptr<PoleTekstowe> rozmiar_;
  std::shared_ptr<PoleOpisu> jednostka_;
};

}  // namespace qv
