#pragma once
// The fixture of the PIT-36 page tests: a return set with its PIT-36, the pages as its launcher
// builds them on the form window without a screen, and recording message boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class StronyPit36Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set (1 one person, 2 jointly) with its PIT-36, opened on screen through UruchomPit36;
  // `dodatkowe` switches the extra summing sheets on first.
  void Otworz(int sklada, bool dodatkowe = false);
  FormularzDane& Pit36();
  Formularz& F(int n);
  // Types `tekst` into field `pole` of page `strona` and leaves it as the page does.
  void Wpisz(int strona, int pole, const std::string& tekst);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
