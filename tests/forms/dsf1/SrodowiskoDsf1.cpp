/*
 * Gives each DSF-1 test a fresh return set and edits its forms as typing would. SetUp clears the
 * shared state before putting its own hooks and an empty set there. Zestaw then creates the forms
 * that the accessors look up.
 */
#include "SrodowiskoDsf1.h"

#include <stdexcept>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::test {

void WpiszOsobyDsf1(FormularzZestawienie& z) { WpiszNowakow(z); }

void Dsf1Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulDsf1());
  RejestrModulow::Instancja().Zarejestruj(ModulOrdZu());
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  NoweZestawienie();
}

void Dsf1Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void Dsf1Test::NoweZestawienie() {
  // Reset first: the engine was given the old set's raw pointer, and the next assignment destroys
  // that set.
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void Dsf1Test::Zestaw(int sklada, bool malzonek) {
  z->UstawSklada(sklada);
  // Index 1 is the taxpayer, 2 the spouse; both flags must stand before the forms are created.
  z->lDsf1[1] = true;
  z->lDsf1[2] = malzonek;
  WpiszOsobyDsf1(*z);
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Dsf1Test::Dsf1(int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kKodDsf1));
  if (!fd || fd->cFormularz != kKodDsf1) throw std::logic_error("no DSF-1 in the test's set");
  return *fd;
}

FormularzDane* Dsf1Test::OrdZu(int kto) const {
  return z->ZnajdzFormularz(kto, std::string("ORDZU"), std::nullopt, std::string(kKodDsf1));
}

void Dsf1Test::Wpisz(int pozycja, std::string_view wartosc, int sub, int kto) {
  // Stored before recomputing, which reads it: 1100000 in position 20 gives 4000.00 in 25.
  Dsf1(kto).TSub(pozycja, sub, std::string(wartosc));
  Dsf1(kto).Oblicz(pozycja, sub);
}

}  // namespace qv::test
