// The PIT-37 data model: the shape of the table that the pages, the set file and the
// e-declaration rely on.
#include <gtest/gtest.h>

#include "SrodowiskoPit37.h"
#include "forms/engine/dane/FormularzDanePole.h"

namespace qv::test {
namespace {

class PozycjePit37Test : public Pit37Test {};

TEST_F(PozycjePit37Test, JedenPodatnik) {
  Zestaw(1);
  FormularzDane& fd = Pit37();
  EXPECT_EQ(fd.LiczbaPozycji(), 171);
  struct Przypadek {
    int pozycja, sub;
  };
  for (auto [p, n] : {Przypadek{1, 3}, {2, 3}, {7, 11}, {8, 2}, {9, 6}, {52, 11}, {56, 11}, {67, 1}, {68, 1},
                      {81, 11}, {84, 11}, {85, 1}, {126, 13}, {127, 3}, {128, 11}, {129, 1}, {152, 2}, {144, 2},
                      {145, 2}, {162, 2}, {165, 2}, {166, 2}, {169, 0}, {170, 0}, {171, 1}})
    EXPECT_EQ(fd.PoleLiczbaSub(p), n) << "poz. " << p;
  // Page and field of the values the pages show.
  struct Miejsce {
    int pozycja, sub, strona, pole;
  };
  for (auto [p, s, st, f] : {Miejsce{1, 1, 1, 1}, {2, 3, 1, 6}, {12, 1, 1, 23}, {24, 1, 1, 35}, {33, 1, 1, 44},
                             {34, 1, 2, 1}, {88, 1, 2, 55}, {89, 1, 3, 1}, {140, 1, 3, 52}, {141, 1, 4, 1},
                             {165, 2, 4, 27}, {166, 1, 5, 1}, {171, 1, 5, 5}}) {
    const FormularzDanePole* w = fd.Wpis(p, s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nStrona, st) << p << "." << s;
    EXPECT_EQ(w->nPole, f) << p << "." << s;
    EXPECT_EQ(w->nSumator, kPoleStrony);
    EXPECT_EQ(w->nIlMPPrzecinku, 2);
  }
  EXPECT_EQ(fd.Wpis(7, 3)->nSumator, kTylkoDane);
  EXPECT_EQ(fd.Wpis(152, 2)->nSumator, kTylkoDane);
  EXPECT_EQ(fd.Wpis(126, 12)->nSumator, kTylkoDane);
  EXPECT_EQ(fd.Wpis(127, 2)->nSumator, kTylkoDane);
  EXPECT_TRUE(fd.bOblicz && fd.bUruchom && fd.bZmienionoDodatkoweSumatory);
}

// Sheet lines: cell (line - 1) x columns + column of the sheet the line belongs to.
TEST_F(PozycjePit37Test, KomorkiSumatorow) {
  Zestaw(2);
  FormularzDane& fd = Pit37();
  struct Linia {
    int pozycja, sub, sumator, pole;
  };
  for (auto [p, s, typ, f] : {Linia{52, 2, 10, 1}, {56, 2, 10, 5}, {52, 3, 10, 6}, {56, 11, 10, 50},
                              {58, 11, 11, 20}, {61, 4, 12, 9}, {75, 2, 15, 2}, {76, 3, 16, 6}, {80, 11, 16, 50},
                              {89, 2, 20, 1}, {117, 11, 26, 50}, {126, 2, 1, 1}, {127, 2, 1, 2}, {128, 2, 3, 1},
                              {129, 2, 3, 2}, {126, 11, 1, 19}, {127, 11, 1, 20}, {129, 11, 3, 20}}) {
    const FormularzDanePole* w = fd.Wpis(p, s);
    ASSERT_NE(w, nullptr) << p << "." << s;
    EXPECT_EQ(w->nSumator, typ) << p << "." << s;
    EXPECT_EQ(w->nPole, f) << p << "." << s;
    EXPECT_EQ(w->nStrona, 1);
  }
  // No sheet column shows the lines of 81 to 84 (118 to 121): they are kept in the data only.
  for (int p : {81, 84, 118, 121}) EXPECT_EQ(fd.Wpis(p, 2)->nSumator, kTylkoDane) << p;
  EXPECT_EQ(fd.PoleLiczbaSub(127), 13);
  EXPECT_EQ(fd.PoleLiczbaSub(129), 11);
}

}  // namespace
}  // namespace qv::test
