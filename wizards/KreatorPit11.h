#pragma once
// The PIT-11 wizard: the information slips (PIT-11, PIT-40A/11A) a person received, entered
// slip by slip, and their totals written into the return that holds the person's employment
// income: PIT-36, else PIT-37 (the spouse of a joint return into the spouse's columns). The
// slips are edited on a copy of the person's list; the set takes the list and the return its
// totals only when the save succeeds. Every position of the mapping is written on each run,
// emptied when no slip feeds it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"
#include "wizards/PrzegladarkaPit11.h"

namespace qv {

class KreatorPit11 : public KreatorF {
 public:
  explicit KreatorPit11(const OtoczenieKreatorow& o);

  const std::vector<int>& aDlaKogo() const { return aDlaKogo_; }
  void Start();
  void DlaKogo();
  void NieMaJak();
  void LiczbaFormularzyPodatnika();
  void LiczbaFormularzyMalzonka();
  void DaneFormularzyPodatnika();
  void DaneFormularzyMalzonka();
  void Koniec(int osoba, const std::string& krokDanych);

  // The page's parts, for the window and for tests.
  PoleObrotowe* liczba() const { return liczba_.get(); }
  PrzegladarkaPit11* przegladarka() const { return przegladarka_.get(); }

  // The sums of one save, as written: 17 rows (15 PIT-11 sources, PIT-40A/11A pensions and
  // benefits) × 7 columns, 2 contributions, 4 exempt revenues; a cell no slip fed holds none.
  struct Sumy {
    std::array<std::array<std::optional<Liczba>, 7>, 17> kwoty{};
    std::array<Liczba, 2> skladki{};
    std::array<Liczba, 4> zwolnione{};
  };
  static Sumy Zsumuj(const std::vector<WpisPit11>& wpisy);

 private:
  void LiczbaFormularzy(int osoba, const std::string& slowo, const std::string& id, void (KreatorPit11::*odbuduj)(),
                        void (KreatorPit11::*dalej)());
  void DaneFormularzy(int osoba, const std::string& slowo, const std::string& id, const std::string& idLiczby,
                      void (KreatorPit11::*odbuduj)());
  bool Zapisz(int osoba);
  // The return the person's slips go into; none when the set has none.
  FormularzDane* FormularzDocelowy(int osoba) const;

  std::vector<int> aDlaKogo_;
  // The persons' slip lists as the wizard edits them: deep copies of the set's.
  NaOsobe<std::vector<WpisPit11>> robocze_;
  std::shared_ptr<PoleObrotowe> liczba_;
  std::shared_ptr<PrzegladarkaPit11> przegladarka_;
};

}  // namespace qv
