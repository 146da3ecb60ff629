/*
 * Builds a live return set for each PIT-38 test and drives its forms through the engine's global
 * state. SetUp registers the modules and makes an empty set; a test then calls Zestaw to create
 * the forms before reading or typing into them. The fixture owns the set, while the engine is
 * handed only a raw pointer to it.
 */
#include "SrodowiskoPit38.h"

#include <stdexcept>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/pit38/ModulPit38.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::test {

void WpiszOsobyPit38(FormularzZestawienie& z) {
  WpiszDaneOsoby(z, 1,
                 {"Nowak", "Adam", "15071970", "70071512344", "5260250274", "URZĄD SKARBOWY WARSZAWA-MOKOTÓW",
                  "MAZOWIECKIE", "Warszawa", "Warszawa", "Puławska", "10", "2", "Warszawa", "02-566", "POLSKA"});
  // The office differs from person 1's, so a joint return showing the wrong one is caught.
  WpiszDaneOsoby(z, 2,
                 {"Nowak", "Ewa", "05031985", "85030512345", "", "URZĄD SKARBOWY WARSZAWA-URSYNÓW", "MAZOWIECKIE",
                  "Warszawa", "Warszawa", "Dereniowa", "4", "", "Warszawa", "02-776", "POLSKA"});
  z.cRok = "2025";
}

void Pit38Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit38());
  RejestrModulow::Instancja().Zarejestruj(ModulOrdZu());
  // The callback captures this fixture, so it must not run after the fixture is destroyed.
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  NoweZestawienie();
}

void Pit38Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void Pit38Test::NoweZestawienie() {
  // Runs while the previous set still exists; the assignment below destroys that one.
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void Pit38Test::Zestaw(int sklada, bool malzonek) {
  z->UstawSklada(sklada);
  z->lPit38[1] = true;
  z->lPit38[2] = malzonek;
  WpiszOsobyPit38(*z);
  // A failure here leaves only Zestaw, and the calling test carries on.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Pit38Test::Pit38(int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kKodPit38));
  if (!fd || fd->cFormularz != kKodPit38) throw std::logic_error("no PIT-38 in the test's set");
  return *fd;
}

FormularzDane* Pit38Test::OrdZu(int kto) const {
  // Null when there is no ORD-ZU, which tests check after switching position 6.
  return z->ZnajdzFormularz(kto, std::string("ORDZU"), std::nullopt, std::string(kKodPit38));
}

void Pit38Test::Wpisz(int pozycja, std::string_view wartosc, int sub, int kto) {
  Pit38(kto).TSub(pozycja, sub, std::string(wartosc));
  Pit38(kto).Oblicz(pozycja, sub);
}

}  // namespace qv::test
