#pragma once
// The fixture of the PIT-28 and PIT-28/B page tests: the program's modules, the pages as their
// launchers build them on the form window without a screen (the tab bar recorded), recording
// message boxes, and a return set the test composes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/draw/Geometria.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {

// Whether the rectangle {pos, size} lies in r (to a hundredth of a unit).
bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r);

class SrodowiskoStronPit28 : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new empty set, active.
  FormularzZestawienie& NoweZestawienie();
  Formularz& F(int n);
  // Types `tekst` into field `pole` of page `strona` and leaves it as the page does.
  void Wpisz(int strona, int pole, const std::string& tekst);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
