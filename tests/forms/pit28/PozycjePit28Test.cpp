// The positions of PIT-28 and PIT-28/B as the pages, the set file and the e-declaration find
// them.
#include <gtest/gtest.h>

#include "SrodowiskoPit28.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/pit28/ModulPit28.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/pit28/oblicz/PozycjePit28.h"

namespace qv::test {
namespace {

// One expected row of the layout: position and sub-field, then the page, the field number on it
// and nSumator. The rows with nSumator -1 expect page 1, field 1, the same place as 1.1, which has
// nSumator 0, so nSumator alone tells them apart.
struct Wpis {
  int poz, sub, strona, pole, sumator;
};

TEST_F(Pit28Test, PozycjeLezaNaStronachIPolachFormularza) {
  Zestaw(1, 1);
  Utworz();
  FormularzDane& fd = Pit28();
  ASSERT_EQ(fd.LiczbaPozycji(), 273);
  for (const Wpis& w : std::initializer_list<Wpis>{{1, 1, 1, 1, 0},  {1, 3, 1, 3, 0},     {2, 1, 1, 4, 0},
                                                  {6, 1, 1, 8, 0},  {6, 10, 1, 1, -1},   {7, 2, 1, 10, 0},
                                                  {25, 1, 1, 28, 0}, {26, 1, 2, 1, 0},   {96, 1, 2, 71, 0},
                                                  {118, 1, 3, 22, 0}, {143, 1, 4, 25, 0}, {238, 1, 8, 33, 0},
                                                  {254, 1, 9, 16, 0}, {254, 2, 1, 1, -1}, {265, 2, 9, 28, 0},
                                                  {271, 2, 9, 35, 0}, {273, 1, 9, 36, 0}, {65, 2, 1, 1, -1}}) {
    const FormularzDanePole* p = fd.Wpis(w.poz, w.sub);
    ASSERT_NE(p, nullptr) << w.poz << "." << w.sub;
    EXPECT_EQ(p->nStrona, w.strona) << w.poz << "." << w.sub;
    EXPECT_EQ(p->nPole, w.pole) << w.poz << "." << w.sub;
    EXPECT_EQ(p->nSumator, w.sumator) << w.poz << "." << w.sub;
  }
  // Position 6 counts ten sub-fields, its -1 entry 6.10 included. Position 272 lies within the 273
  // but has no sub-fields, and asking for its value must still give zero.
  EXPECT_EQ(fd.PoleLiczbaSub(6), 10);
  EXPECT_EQ(fd.PoleLiczbaSub(272), 0);
  EXPECT_TRUE(fd.W(272).zero());
  // Every page holds as many fields as its builder makes.
  for (int s = 1; s <= 9; ++s) {
    // The highest field number among the page's entries with nSumator 0 stands for its field
    // count. The -1 entries are left out because they name page 1, field 1 without being a field
    // of their own.
    int najwyzsze = 0;
    fd.DlaKazdegoPola([&](int, int, const FormularzDanePole& p) {
      if (p.nStrona == s && p.nSumator == 0) najwyzsze = std::max(najwyzsze, p.nPole);
    });
    EXPECT_EQ(najwyzsze, kPolPit28[static_cast<std::size_t>(s - 1)]) << "strona " << s;
  }

  FormularzDane& b = Pit28B(1);
  ASSERT_EQ(b.LiczbaPozycji(), 66);
  // Numbering restarts on page 2 in the middle of the partnership rows: 29.2 is field 70 of page
  // 1, 30.2 is field 1 of page 2, and 47.2 and 48.1 follow on as fields 18 and 19.
  for (const Wpis& w : std::initializer_list<Wpis>{
           {6, 1, 1, 6, 0}, {7, 2, 1, 48, 0}, {29, 2, 1, 70, 0}, {30, 2, 2, 1, 0}, {47, 2, 2, 18, 0}, {48, 1, 2, 19, 0}, {66, 1, 2, 37, 0}}) {
    const FormularzDanePole* p = b.Wpis(w.poz, w.sub);
    ASSERT_NE(p, nullptr) << w.poz;
    EXPECT_EQ(p->nStrona, w.strona) << w.poz << "." << w.sub;
    EXPECT_EQ(p->nPole, w.pole) << w.poz << "." << w.sub;
  }
}

// PIT-28's row holds its ten pages, each made with the field count of the data model's page;
// it no longer says that they are not built.
TEST_F(Pit28Test, WierszMaDziesiecStron) {
  const ModulFormularza m = ModulPit28();
  EXPECT_EQ(m.Braki(), std::vector<std::string>{});
  EXPECT_EQ(ModulPit28B().Braki(), std::vector<std::string>{});
  EXPECT_TRUE(m.stronyNiezbudowane.empty());
  ASSERT_EQ(m.nStron, 10);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    auto f = m.Zrob(n, UstawieniaStron{});
    ASSERT_NE(f, nullptr);
    // Page 10 has no fields and kPolPit28 is not read for it; pages 1 to 9 use indices 0 to 8.
    EXPECT_EQ(f->ilPole(), n <= 9 ? kPolPit28[static_cast<std::size_t>(n - 1)] : 0);
    EXPECT_TRUE(f->Tlo && f->Zmiana);
  }
}

}  // namespace
}  // namespace qv::test
