// The public state's parts are one per type for the whole process: a shared object with its
// own hidden copy of the header's templates (as libvivevodo.so is built) finds the program's
// part of a type both ask for, and its own types never land in the program's parts.
#include <gtest/gtest.h>

#include "platform/core/StanPubliczny.h"
#include "tests/platform/core/CzesciBibliotekiUkrytej.h"

namespace qv {
namespace {

// Named as the library's own type of its anonymous namespace, and another type.
struct Lokalna {
  long wartosc = 3;
};
struct InnaProgramu {
  double x = 1.5;
};

TEST(StanPubliczny, JednaCzescTypuDlaProgramuIBiblioteki) {
  ResetujStanPubliczny();
  // The program's own parts first: a counter per shared object would have handed the
  // library's first type the program's first place.
  Lokalna& programu = StanPubliczny::Instancja().Czesc<Lokalna>();
  StanPubliczny::Instancja().Czesc<InnaProgramu>();
  test::CzescWspolna& wspolna = StanPubliczny::Instancja().Czesc<test::CzescWspolna>();
  wspolna.wartosc = 42;

  EXPECT_EQ(CzescWspolnaBiblioteki(), &wspolna);
  int* wlasna = CzescWlasnaBiblioteki();
  EXPECT_EQ(*wlasna, 7);
  EXPECT_NE(static_cast<void*>(wlasna), static_cast<void*>(&programu));
  EXPECT_EQ(programu.wartosc, 3);
  EXPECT_EQ(StanPubliczny::Instancja().Czesc<InnaProgramu>().x, 1.5);
  EXPECT_EQ(wspolna.wartosc, 42);

  // After a reset the parts are made afresh, still one per type.
  ResetujStanPubliczny();
  EXPECT_EQ(CzescWspolnaBiblioteki(), &StanPubliczny::Instancja().Czesc<test::CzescWspolna>());
  EXPECT_EQ(StanPubliczny::Instancja().Czesc<test::CzescWspolna>().wartosc, 0);
  ResetujStanPubliczny();
}

}  // namespace
}  // namespace qv
