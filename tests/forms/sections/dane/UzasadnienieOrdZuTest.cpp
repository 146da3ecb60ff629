// Every return that carries an ORD-ZU, as the program's module table builds it, keeps the nine
// justification lines where the ORD-ZU reads and writes them: behind its own sub-fields of the
// purpose-of-filing position, data only, never a page field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"

namespace qv::test {
namespace {

TEST(LinieUzasadnieniaZeznan, KazdeZeznanieZOrdZuMaDziewiecLiniiZaCelemZlozenia) {
  ResetujStanPubliczny();
  ZarejestrujModulyProgramu();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(1);
  for (auto flaga : {&FormularzZestawienie::lPit28, &FormularzZestawienie::lPit36, &FormularzZestawienie::lPit36L,
                     &FormularzZestawienie::lPit37, &FormularzZestawienie::lPit38, &FormularzZestawienie::lPit39,
                     &FormularzZestawienie::lDsf1})
    ((*z).*flaga)[1] = true;
  ASSERT_TRUE(z->StworzFormularze());

  // Where the ORD-ZU looks for them: (code, purpose position, sub-fields before line 1).
  const struct {
    const char* kod;
    int pozycja, przed;
  } kZeznania[] = {{"PIT28", 6, 1}, {"PIT36", 10, 1}, {"PIT36L", 6, 1}, {"PIT37", 7, 2},
                   {"PIT38", 6, 1}, {"PIT39", 6, 1},  {"DSF1", 6, 1}};
  for (const auto& t : kZeznania) {
    SCOPED_TRACE(t.kod);
    const GlowneZeznanieOrdZu* g = GlowneZeznanieOrdZuDla(t.kod);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->pozycja, t.pozycja);
    EXPECT_EQ(g->przesuniecie + 1, t.przed);
    FormularzDane* fd = z->ZnajdzFormularz(1, std::string(t.kod));
    ASSERT_NE(fd, nullptr);
    ASSERT_EQ(fd->PoleLiczbaSub(t.pozycja), t.przed + kLiniiUzasadnienia);
    for (int s = 1; s <= t.przed; ++s) EXPECT_NE(fd->Wpis(t.pozycja, s)->nSumator, kTylkoDane) << s;
    for (int s = t.przed + 1; s <= t.przed + kLiniiUzasadnienia; ++s) {
      const FormularzDanePole* w = fd->Wpis(t.pozycja, s);
      EXPECT_EQ(w->nSumator, kTylkoDane) << s;
      EXPECT_EQ(w->nStrona, 1) << s;
      EXPECT_EQ(w->nPole, 1) << s;
      EXPECT_EQ(w->nIlMPPrzecinku, 2) << s;
    }
  }
  STAN().UstawAktywneZestawienie(nullptr);
  z.reset();
  ResetujStanPubliczny();
}

}  // namespace
}  // namespace qv::test
