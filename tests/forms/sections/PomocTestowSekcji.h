#pragma once
// Fixtures of the section tests: a page whose device units are its form units drawing into a
// recorder, the position boxes read back from the recorder's log, and every section of the
// folder as a case that draws from a given nY and makes its fields from the same nY.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"
#include "platform/draw/Geometria.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class SekcjeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A page of `ilPole` slots drawing into `plotno`, one form unit to one logged unit.
  std::unique_ptr<Formularz> Strona(int ilPole = 300);

  PlotnoNagrywane plotno{"strona"};
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
};

// The position boxes (Formularz::FPole) in the recorder's log: FPole fills the box before it
// outlines it, and no other drawing of the sections fills anything.
std::vector<Prostokat> RamkiPozycji(const PlotnoNagrywane& plotno);

// One section, or one variant of it, as a page drawer and a page builder call it.
struct PrzypadekSekcji {
  std::string rodzina;  // the golden file it belongs to
  std::string nazwa;
  std::function<void(Formularz&, double& nY, int& nPoz)> rysuj;
  std::function<void(Formularz&, double& nY, int& nPole)> pola;
  double wysokosc;  // how far both lower nY
  int pozycji;      // how far the drawing advances nPoz
  int pol;          // how many fields the field function makes
};

const std::vector<PrzypadekSekcji>& PrzypadkiSekcji();

}  // namespace qv::test
