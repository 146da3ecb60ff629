// Every field of the program's pages that asks for a country picks it from the list: the
// country of the identification's address, of PIT/ZG and of the bank of the refund account.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {
namespace {

TEST(PolaKraju, WybieraneZListyNaKazdejStronie) {
  ResetujStanPubliczny();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  ZarejestrujModulyProgramu();
  auto z = std::make_unique<FormularzZestawienie>();
  z->UstawSklada(2);
  STAN().UstawAktywneZestawienie(z.get());
  // (form, position of a country); the identification's country where the form shows it.
  const std::pair<const char*, int> pola[] = {{"PIT28", 269}, {"PIT36", 537}, {"PIT36L", 190}, {"PIT37", 163},
                                              {"PIT38", 73},  {"PITZG", 6},   {"PIT38", 11}};
  for (const auto& [kod, pozycja] : pola) {
    SCOPED_TRACE(std::string(kod) + " poz. " + std::to_string(pozycja));
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod);
    ASSERT_NE(m, nullptr);
    FormularzDane fd(z.get(), 1, kod);
    const FormularzDanePole* w = fd.Wpis(pozycja);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->nSumator, kPoleStrony);
    std::shared_ptr<Formularz> strona = m->Zrob(w->nStrona, UstawieniaStron{2, std::nullopt});
    ASSERT_NE(strona, nullptr);
    const CPole* pole = strona->Pole(w->nPole);
    ASSERT_NE(pole, nullptr);
    EXPECT_TRUE(pole->tylkoZListy) << "strona " << w->nStrona << ", pole " << w->nPole;
    EXPECT_TRUE(static_cast<bool>(pole->bWykonaj));
  }
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie);
}

}  // namespace
}  // namespace qv::test
