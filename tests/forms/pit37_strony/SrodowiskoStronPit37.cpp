/*
 * Opens a PIT-37 set on pages without a screen and lets a test type into them. SetUp prepares the
 * global state and an empty set, and Otworz must then run before Pit37, F or Wpisz, because it
 * creates the form data and the pages these look up. Both lookups throw when nothing is found.
 */
#include "SrodowiskoStronPit37.h"

#include <stdexcept>

#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit37/ModulPit37.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "forms/pit37/strony/UruchomPit37.h"
#include "forms/sections/KreatorySekcji.h"

namespace qv::test {

void StronyPit37Test::SetUp() {
  ResetujStanPubliczny();
  // The replaced message sink is kept so that TearDown can put it back.
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  ZarejestrujModulyZastepcze();
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  // The pages at the form scale 1 (a desktop no wider than 1024 pixels), as the golden
  // renders are.
  OKNO().SzerokoscPulpitu = 1024;
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void StronyPit37Test::TearDown() {
  // The global state goes first, since it was given a raw pointer to the set freed next.
  ResetujStanPubliczny();
  z.reset();
  UstawKomunikaty(poprzednie_);
}

void StronyPit37Test::Otworz(int sklada) {
  z->UstawSklada(sklada);
  // Index 1 here is the number Pit37() searches by.
  z->lPit37[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPit37(0));
}

FormularzDane& StronyPit37Test::Pit37() {
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string(kKodPit37));
  if (!fd) throw std::logic_error("no PIT-37 in the test's set");
  return *fd;
}

Formularz& StronyPit37Test::F(int n) {
  // A page of another type also gives null and throws.
  auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

void StronyPit37Test::Wpisz(int strona, int pole, const std::string& tekst) {
  Formularz& f = F(strona);
  f.Pole(pole)->tresc = tekst;
  // Setting the text alone notifies nothing; this call runs the page's own change handler.
  f.Zmiana(strona, pole, false);
}

}  // namespace qv::test
