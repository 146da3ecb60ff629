#pragma once
// The PIT-39 tests' fixture: a return set of the program with its PIT-39 forms, the real
// PIT-39 and ORD-ZU modules, two persons' data, recording message boxes and the seams reset.
// A test that wants PIT/ZG amounts installs the stand-in PIT/ZG row below.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// The persons of the tests: the taxpayer Adam Nowak files with a NIP, the spouse Ewa Nowak
// with a PESEL, her return signed by a representative.
void WpiszOsobyPit39(FormularzZestawienie& z);

// What the stand-in PIT/ZG row answers: the amounts of the copies of PIT-39 for each filer
// (every other return gets nothing) and their number.
struct PitZGZastepczy {
  KwotyPitZG kwoty[3];
  int ile[3] = {0, 0, 0};
  int zapytania = 0;
};

class Pit39Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: 1 one person, 2 jointly, 3 separately; a PIT-39 for the taxpayer and, with
  // `malzonek`, for the spouse.
  void Zestaw(int sklada, bool malzonek = false);
  // A new, empty set in place of the old one (for tables of cases).
  void NoweZestawienie();
  FormularzDane& Pit39(int kto = 1);
  FormularzDane* OrdZu(int kto = 1) const;
  // Installs the stand-in PIT/ZG row, which answers from `pitZG`.
  void ZarejestrujPitZG();

  // Types a value into the form and recomputes it as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1, int kto = 1);
  std::string Pole(int pozycja, int sub = 1, int kto = 1) { return Pit39(kto).Pole(pozycja, sub); }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  PitZGZastepczy pitZG;
  int odswiezeniaDrzewa = 0;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
