#pragma once
// The PIT-38 tests' fixture: a return set of the program with its PIT-38 forms, the real PIT-38
// and ORD-ZU modules, two persons' data, recording message boxes and the seams reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// The taxpayer Adam Nowak files with a NIP, the spouse Ewa Nowak with a PESEL.
void WpiszOsobyPit38(FormularzZestawienie& z);

class Pit38Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: 1 one person, 2 jointly, 3 separately; a PIT-38 for the taxpayer and, with
  // `malzonek`, for the spouse.
  void Zestaw(int sklada = 1, bool malzonek = false);
  void NoweZestawienie();
  FormularzDane& Pit38(int kto = 1);
  FormularzDane* OrdZu(int kto = 1) const;

  // Types a value into the form and recomputes it as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1, int kto = 1);
  std::string Pole(int pozycja, int sub = 1, int kto = 1) { return Pit38(kto).Pole(pozycja, sub); }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
