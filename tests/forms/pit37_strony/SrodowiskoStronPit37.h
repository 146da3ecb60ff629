#pragma once
// The fixture of the PIT-37 page tests: a return set with its PIT-37, the pages as its launcher
// builds them on the form window without a screen, recording message boxes, and
// the position boxes of a drawn page read back from the recorder (tests/pomocnicze).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/draw/Geometria.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/RamkiRysunku.h"

namespace qv::test {

class StronyPit37Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set (1 one person, 2 jointly) with its PIT-37, opened on screen through UruchomPit37.
  void Otworz(int sklada);
  FormularzDane& Pit37();
  Formularz& F(int n);
  // Types `tekst` into field `pole` of page `strona` and leaves it as the page does.
  void Wpisz(int strona, int pole, const std::string& tekst);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
