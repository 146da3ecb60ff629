#pragma once
// The DSF-1 tests' fixture: a return set of the program with its DSF-1 forms, the real DSF-1
// and ORD-ZU modules, two persons' data, recording message boxes and the seams reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// The persons of the tests: the taxpayer Adam Nowak files with a NIP, the spouse Ewa Nowak
// with a PESEL, her DSF-1 signed by a representative.
void WpiszOsobyDsf1(FormularzZestawienie& z);

class Dsf1Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: 1 one person, 2 jointly, 3 separately; a DSF-1 for the taxpayer and, with
  // `malzonek`, for the spouse; the taxpayer files with a NIP, the spouse with a PESEL.
  void Zestaw(int sklada, bool malzonek = false);
  // A new, empty set in place of the old one (for tables of cases).
  void NoweZestawienie();
  FormularzDane& Dsf1(int kto = 1);
  FormularzDane* OrdZu(int kto = 1) const;

  // Types a value into the form and recomputes it as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1, int kto = 1);
  Liczba W(int pozycja, int kto = 1) { return Dsf1(kto).W(pozycja); }
  std::string Pole(int pozycja, int sub = 1, int kto = 1) { return Dsf1(kto).Pole(pozycja, sub); }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
