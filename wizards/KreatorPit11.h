#pragma once
// The PIT-11 wizard: the information slips (PIT-11, PIT-40A/11A) a person received, entered
// slip by slip, and their totals written into the return that holds the person's employment
// income: PIT-36, else PIT-37 (the spouse of a joint return into the spouse's columns). The
// slips are edited on a copy of the person's list; the set takes the list and the return its
// totals only on "Zakończ". Every position of the mapping is written on each run, emptied when
// no slip feeds it; the last page names the difference of that save made on a copy of the set
// (the slips it keeps and every value that moves), and "Zakończ" keeps that result.
//
// The slips are the source of those positions once the person has any saved. A person without
// saved slips whose return already holds amounts there (typed, or imported) is told so before
// the slips are entered, and chooses: the amounts taken into the first slip (a PIT-40A/11A
// slip for the pensions), so that the run keeps them, or an empty list.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/RoznicaZestawow.h"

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
  // The page that says the return holds amounts no saved slip gave it, and asks what to do.
  void KwotyWZeznaniuPodatnika();
  void KwotyWZeznaniuMalzonka();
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

  // One position of the return as a run writes it: the total, or none when it is emptied.
  struct WpisPozycji {
    int pozycja = 0;
    int sub = 1;
    std::optional<Liczba> kwota;
  };
  // What a save of the person's slips as they stand would write; empty without a return.
  std::vector<WpisPozycji> Wpisy(int osoba) const;
  // The return a person's slips go into (her columns of a joint return); none without one.
  static FormularzDane* ZeznanieSum(const FormularzZestawienie& z, int osoba);
  // What a save of `wpisy` as the person's slips writes into that return.
  static std::vector<WpisPozycji> WpisySum(const FormularzZestawienie& z, int osoba, const std::vector<WpisPit11>& wpisy);
  // The slips' sums written into that return, which is recomputed: what the wizard's
  // "Zakończ" writes, and the filing-mode change for slips the set kept while they counted
  // nowhere. False without such a return.
  static bool WpiszSumy(FormularzZestawienie& z, int osoba, const std::vector<WpisPit11>& wpisy);
  // The positions of the person's slips that hold an amount other than 0 in the return.
  std::vector<WpisPozycji> KwotyNaPozycjach(int osoba) const;
  // Those amounts as slips whose totals give them back: one PIT-11, and one PIT-40A/11A for
  // the pensions from it.
  std::vector<WpisPit11> FormularzeZKwot(int osoba) const;

 private:
  void LiczbaFormularzy(int osoba, const std::string& slowo, const std::string& id, void (KreatorPit11::*odbuduj)(),
                        void (KreatorPit11::*dalej)());
  void DaneFormularzy(int osoba, const std::string& slowo, const std::string& id, const std::string& idLiczby,
                      void (KreatorPit11::*odbuduj)());
  // "Zakończ": the result the last page was read off, kept in the set.
  bool Zapisz();
  void KwotyWZeznaniu(int osoba, const std::string& slowo, const std::string& id, void (KreatorPit11::*odbuduj)(),
                      void (KreatorPit11::*dalej)());
  // The person's first page: the amounts found in the return, or the count of slips.
  void Osoba(int osoba);
  // The return the person's slips go into; none when the set has none.
  FormularzDane* FormularzDocelowy(int osoba) const;

  std::vector<int> aDlaKogo_;
  // The persons' slip lists as the wizard edits them: deep copies of the set's.
  NaOsobe<std::vector<WpisPit11>> robocze_;
  // The answer given on the amounts page, applied to the working list: true the amounts were
  // taken into slips, false the list was emptied; none while not asked.
  NaOsobe<std::optional<bool>> przejete_;
  std::shared_ptr<PoleObrotowe> liczba_;
  std::shared_ptr<PrzegladarkaPit11> przegladarka_;
  // The save made on a copy of the set, whose difference the last page names.
  std::shared_ptr<ZmianaNaKopii> zmiana_;
};

}  // namespace qv
