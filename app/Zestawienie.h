#pragma once
// The seam to the open return set (oAktywneZestawienie): what the ribbon, the menus, the
// correction and the start-up ask of it. The return set implements this when it lands.

#include <string>
#include <vector>

namespace qv {

// What the unattended print says of the e-declarations of the set's main returns.
struct OcenaEDeklaracjiZestawu {
  // Fails its form's official schema, with the schema's errors.
  std::vector<std::string> niezgodne;
  // Cannot be made from what the set holds (refused before its schema would refuse it: a rate
  // above the law's, a country or an office the dictionaries do not know), with why.
  std::vector<std::string> nieUtworzone;
  // Not checked: its form's schema, which the program installs, is gone from the data folder.
  std::vector<std::string> bezSchematu;
  // Not checked: its form's schema cannot be read, with why.
  std::vector<std::string> nieczytelnySchemat;
};

class Zestawienie {
 public:
  virtual ~Zestawienie() = default;
  virtual bool Zainicjalizowany() const = 0;
  virtual bool JestNumerReferencyjny() const = 0;
  virtual bool CzySaUPO() const = 0;
  virtual bool lTrybEksperta() const = 0;
  virtual bool lDodatkoweSumatory() const = 0;
  // Prints every form of the set in one job; with `zUPO` the stored UPOs too. `przeliczony`: the
  // set stands as its last whole recompute left it, with no form on screen (the unattended
  // print right after the opening), so the print takes its figures without another.
  virtual void DrukujWszystkieFormularze(bool zUPO, bool przeliczony = false) = 0;
  virtual void WyczyscFormularze() = 0;
  // Every e-declaration of the list, in list order, removes its reference number from the
  // form it was made from.
  virtual void UsunNumeryReferencyjneEDeklaracji() = 0;
  // The e-declaration list becomes empty.
  virtual void WyczyscEDeklaracje() = 0;
  virtual void NadajKolejnyZQUID() = 0;
  // Marks the set as made by "Korekta"; the mark goes into the set file with the set.
  virtual void OznaczJakoKorekte() = 0;
  // Where the reading of the set had to repair a text (malformed UTF-8), one entry per text.
  virtual std::vector<std::string> NaprawioneTeksty() const = 0;
  // What the reading of the set dropped, changed or refused of its file's values, one entry each
  // (a text repaired among them); empty when the set holds everything the file held.
  virtual std::vector<std::string> StratyOdczytu() const = 0;
  // What the last print of the whole set left out of it, or printed though no return of the
  // set takes it, one sentence each; empty when it printed the set whole.
  virtual std::vector<std::string> BrakiWydruku() const = 0;
  // Each filed return of the last print whose forms now build another document than the one
  // signed and sent, named with what its receipt's page says of it; empty when none.
  virtual std::vector<std::string> WyslaneInneNizWydruk() const = 0;
  // Each return of the set that cannot be filed as it stands (a joint return, or a single
  // parent's, that the filer's or a spouse's PIT-36L or lump-sum business bars), with why;
  // empty when every return can be.
  virtual std::vector<std::string> ZeznaniaNieDoZlozenia() const = 0;
  // The e-declarations of the set's main returns, built now from the set as it stands, that
  // the gateway would not take or that nothing checked; each a line naming the return and why.
  virtual OcenaEDeklaracjiZestawu EDeklaracjeDoOceny() const = 0;
};

}  // namespace qv
