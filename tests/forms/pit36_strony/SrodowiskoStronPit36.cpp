/*
 * Puts a PIT-36 return on its pages and types into them for the tests. SetUp prepares global state
 * and an empty set; Otworz must then build forms and pages before Pit36, F or Wpisz can reach
 * them.
 */
#include "SrodowiskoStronPit36.h"

#include <stdexcept>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/UruchomPit36.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {

void StronyPit36Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit36());
  ZarejestrujModulyZastepcze();
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  // The pages at the form scale 1, as the golden renders are.
  OKNO().SzerokoscPulpitu = 1024;
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

// Some tests call this and SetUp again mid-body, so the pair must stay repeatable. The reset
// precedes destroying the set, whose raw pointer STAN() was given.
void StronyPit36Test::TearDown() {
  ResetujStanPubliczny();
  z.reset();
  UstawKomunikaty(poprzednie_);
}

void StronyPit36Test::Otworz(int sklada, bool dodatkowe) {
  z->UstawSklada(sklada);
  z->lPit36[1] = true;
  if (dodatkowe) z->lDodatkoweSumatory = true;
  // A failed ASSERT leaves only this function; the calling test body runs on.
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPit36(0));
}

FormularzDane& StronyPit36Test::Pit36() {
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string(kKodPit36));
  if (!fd) throw std::logic_error("no PIT-36 in the test's set");
  return *fd;
}

Formularz& StronyPit36Test::F(int n) {
  auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
  // The cast also gives null for a page of another type.
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

void StronyPit36Test::Wpisz(int strona, int pole, const std::string& tekst) {
  Formularz& f = F(strona);
  f.Pole(pole)->tresc = tekst;
  // Setting tresc changes only the field; Zmiana carries it into the data and recomputes.
  f.Zmiana(strona, pole, false);
}

}  // namespace qv::test
