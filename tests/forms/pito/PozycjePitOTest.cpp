// The PIT/O position table: where every value lives, the data-only values, the open block.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "SrodowiskoPitO.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"

namespace qv::test {
namespace {

using PozycjePitOTest = PitOTest;

TEST_F(PozycjePitOTest, KazdaStronaMaSwojePolaPoKolei) {
  FormularzDane fd(z.get(), 1, "PITO", 1, std::string("PIT37"));
  // The count runs up to the highest position number, so 67 to 69 are included although they hold
  // no values.
  ASSERT_EQ(fd.LiczbaPozycji(), 77);
  // Every on-page field of every page is shown by exactly one value, numbered from 1 on.
  std::map<std::pair<int, int>, int> pola;
  // A value with nSumator -1 has no field on a page. It is counted apart, since its page and field
  // numbers would otherwise add a false key to the map.
  int tylkoDane = 0;
  fd.DlaKazdegoPola([&](int, int, const FormularzDanePole& w) {
    EXPECT_EQ(w.nIlMPPrzecinku, 2);
    if (w.nSumator == -1)
      ++tylkoDane;
    else
      ++pola[{w.nStrona, w.nPole}];
  });
  EXPECT_EQ(tylkoDane, 5);
  for (int s = 1; s <= 5; ++s)
    for (int p = 1; p <= kPolNaStroniePitO[static_cast<std::size_t>(s - 1)]; ++p)
      EXPECT_EQ((pola[{s, p}]), 1) << "strona " << s << " pole " << p;
  // A field without a value reads as 0 in the loop above and fails there. A value pointing past
  // the end of a page escapes that loop but adds a key, so the size must be exactly the sum of the
  // pages: 48 + 36 + 30 + 40 + 30 = 184.
  EXPECT_EQ(pola.size(), 184u);
}

TEST_F(PozycjePitOTest, PozycjeIPodwartosci) {
  FormularzDane fd(z.get(), 1, "PITO", 1, std::string("PIT37"));
  struct Przypadek {
    int strona, pole, pozycja, sub;
  };
  // The rows mark where blocks begin and end. Positions 59 to 62 have five sub-values each, so
  // they fill page 2 from field 17 to field 36, which is position 62, sub-value 5. From position
  // 70 on there are ten each: page 4 ends at field 40, position 74, sub-value 10.
  for (const Przypadek& c : std::initializer_list<Przypadek>{
           {1, 3, 1, 3}, {1, 6, 2, 3}, {1, 7, 3, 1}, {1, 31, 27, 1}, {1, 36, 32, 1}, {1, 37, 33, 1},
           {1, 44, 39, 2}, {1, 48, 43, 1}, {2, 7, 50, 1}, {2, 10, 53, 1}, {2, 12, 54, 2}, {2, 16, 58, 1},
           {2, 17, 59, 1}, {2, 36, 62, 5}, {3, 1, 63, 1}, {3, 20, 66, 5}, {3, 21, 70, 1}, {3, 30, 70, 10},
           {4, 1, 71, 1}, {4, 40, 74, 10}, {5, 1, 75, 1}, {5, 30, 77, 10}}) {
    EXPECT_EQ(fd.ZnajdzNrPola(c.strona, c.pole), c.pozycja) << c.strona << "/" << c.pole;
    EXPECT_EQ(fd.ZnajdzNrSubPola(c.strona, c.pole), c.sub) << c.strona << "/" << c.pole;
  }
  // The data-only values are sub-value 2 of 27 and sub-values 2 and 3 of 50 and 51.
  for (auto [p, s] : std::initializer_list<std::pair<int, int>>{{27, 2}, {50, 2}, {50, 3}, {51, 2}, {51, 3}})
    EXPECT_EQ(fd.Wpis(p, s)->nSumator, -1) << p << "/" << s;
  EXPECT_EQ(fd.PoleLiczbaSub(27), 2);
  EXPECT_EQ(fd.PoleLiczbaSub(50), 3);
  // W without a sub-value reads sub-value 1 alone: the 500.00 beside it is not added, and the
  // result is 100, not 600.
  fd.TSub(27, 2, "500.00");
  fd.T(27, "100.00");
  EXPECT_EQ(fd.W(27), L("100"));
  // Nothing is held by 67 to 69 nor beyond the declared sub-values.
  for (int p : {67, 68, 69}) {
    EXPECT_EQ(fd.PoleLiczbaSub(p), 0);
    EXPECT_EQ(fd.Pole(p), "");
    EXPECT_TRUE(fd.W(p).zero());
  }
  EXPECT_EQ(fd.Pole(26, 2), "");
}

TEST_F(PozycjePitOTest, StronyNieRuszajaWartosciTylkoWDanych) {
  FormularzDane fd(z.get(), 1, "PITO", 1, std::string("PIT37"));
  ZbudujStrony(fd);
  fd.TSub(27, 2, "1000.00");
  fd.TSub(50, 2, "20.00");
  fd.TSub(50, 3, "30.00");
  fd.TSub(51, 2, "40.00");
  fd.TSub(51, 3, "50.00");
  fd.T(50, "7.00");
  DoFormularza(fd);
  // Field 7 of page 2 is position 50, sub-value 1. It must show 7.00, not the 20.00 or 30.00 kept
  // in the sub-values behind it.
  EXPECT_EQ(STRONY().F(2)->Pole(7)->tresc, "7.00");
  // Every field gets the same foreign amount, so a data-only value wrongly tied to any field would
  // come back as 9.00.
  for (int s = 1; s <= 5; ++s)
    for (int n = 1; n <= STRONY().F(s)->ilPole(); ++n) STRONY().F(s)->Pole(n)->tresc = "9.00";
  ZFormularza(fd);
  EXPECT_EQ(fd.Pole(50), "9.00");
  EXPECT_EQ(fd.Pole(27, 2), "1000.00");
  EXPECT_EQ(fd.Pole(50, 2), "20.00");
  EXPECT_EQ(fd.Pole(50, 3), "30.00");
  EXPECT_EQ(fd.Pole(51, 2), "40.00");
  EXPECT_EQ(fd.Pole(51, 3), "50.00");
}

// The open block of a copy's data opens that copy: its filer, main return and copy number
// become the form window's selectors.
TEST_F(PozycjePitOTest, BlokOtwarciaPodajeOsobeZeznanieIKopie) {
  struct Przypadek {
    int sklada, nr;
    const char* zalacznikDo;
    // Filer and copy count from 0 here but from 1 in the data: filer 1 with copy 3 gives {0, ...,
    // 2}. PIT36L and PIT38 share main return number 4.
    std::array<int, 3> oczekiwane;  // filer index, main return, copy index
  };
  for (const Przypadek& c : std::initializer_list<Przypadek>{{1, 1, "PIT36", {0, 1, 0}},
                                                             {1, 3, "PIT37", {0, 2, 2}},
                                                             {2, 1, "PIT28", {1, 3, 0}},
                                                             {1, 1, "PIT36L", {0, 4, 0}},
                                                             {1, 1, "PIT38", {0, 4, 0}}}) {
    // Each row starts from reset state, so a selector left by the row before cannot satisfy this
    // one.
    NoweZestawienie();
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane fd(z.get(), c.sklada, "PITO", c.nr, std::string(c.zalacznikDo));
    fd.Uruchom();
    const int kto = STAN().KtoSklada();
    // A main return that was never chosen reads as 0, which no row expects. The copy index is kept
    // per filer, so it is looked up under the filer just selected.
    EXPECT_EQ((std::array<int, 3>{kto, OKNO().Pamiec("PITO").doKtoregoSklada.value_or(0),
                                  OKNO().Pamiec("PITO").ktorySklada[static_cast<std::size_t>(kto)]}),
              c.oczekiwane)
        << c.zalacznikDo;
  }
}

}  // namespace
}  // namespace qv::test
