// Every page field of the program's forms that opens a summing sheet (a foreign-income sheet or
// a return's own) finds that sheet registered for its form, through the program's module
// table: a field of a kind its form did not register takes every keystroke into a sheet that
// never opens, and refuses a paste.
#include <gtest/gtest.h>

#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/StanPubliczny.h"

namespace qv::test {
namespace {

TEST(ArkuszePolProgramu, KazdePoleArkuszaMaGoZarejestrowanego) {
  ResetujStanPubliczny();
  ZarejestrujModulyProgramu();
  FormularzZestawienie z;
  STAN().UstawAktywneZestawienie(&z);
  int pol = 0;
  for (const ModulFormularza& m : ModulyProgramu()) {
    const KodFormularza* kod = ZnajdzKodFormularza(m.kod);
    ASSERT_NE(kod, nullptr) << m.kod;
    for (int n = 1; n <= m.nStron; ++n) {
      // Both persons' columns in use, so that every field that may open a sheet does.
      std::shared_ptr<Formularz> f = m.Zrob(n, UstawieniaStron{2, std::nullopt});
      ASSERT_NE(f, nullptr);
      for (int k = 1; k <= f->ilPole(); ++k) {
        const CPole* p = f->Pole(k);
        if (!p || p->sumator <= 0) continue;
        SCOPED_TRACE(m.kod + " page " + std::to_string(n) + " field " + std::to_string(k) + " kind " +
                     std::to_string(p->sumator));
        ++pol;
        if (SumatorZagraniczny(p->sumator))
          EXPECT_NE(ZnajdzSumatorZagraniczny(p->sumator, kod->nTyp), nullptr);
        else
          EXPECT_NE(RejestrSumatorow::Instancja().Znajdz(p->sumator, kod->nTyp), nullptr);
      }
    }
  }
  EXPECT_GT(pol, 0);
  STAN().UstawAktywneZestawienie(nullptr);
  ResetujStanPubliczny();
}

}  // namespace
}  // namespace qv::test
