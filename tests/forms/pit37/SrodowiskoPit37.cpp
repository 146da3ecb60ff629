/*
 * Builds a fresh set for each test and registers it in the engine's global state, which holds only
 * a raw pointer while the fixture owns the object. A test first composes the set, then reads or
 * writes its forms, and adds pages only if it needs them. Teardown clears that state again so
 * nothing leaks into the next test.
 */
#include "SrodowiskoPit37.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {

void ZarejestrujPitOTestowy() { ZarejestrujModulyZastepcze(); }

void Pit37Test::SetUp() {
  ResetujStanPubliczny();
  // The previous message sink is kept so that TearDown can put it back.
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  ZarejestrujPitOTestowy();
  // What PIT-37 asks of the rest of the program when the set's composition changes.
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void Pit37Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void Pit37Test::NoweZestawienie() {
  z.reset();
  // Drops the pointer to the set just destroyed; the modules registered in SetUp are not
  // registered again.
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void Pit37Test::Zestaw(int sklada, int pitO) {
  z->UstawSklada(sklada);
  z->lPit37[1] = true;
  if (sklada == 3) z->lPit37[2] = true;
  z->nPit37PitO[1] = pitO;
  // A failure here leaves only this helper, not the calling test; a form that is missing then
  // makes Pit37() throw.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Pit37Test::Pit37(int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string("PIT37"));
  if (!fd) throw std::logic_error("brak PIT-37 w zestawieniu testu");
  return *fd;
}

void Pit37Test::Wpisz(int pozycja, std::string_view kwota, int sub, int kto) {
  FormularzDane& fd = Pit37(kto);
  // Storing the text comes first, since Oblicz is told only which position changed.
  fd.TSub(pozycja, sub, std::string(kwota));
  fd.Oblicz(pozycja, sub);
}

void Pit37Test::ZbudujStrony(int kto) {
  static constexpr int kPol[] = {44, 55, 52, 27, 5};
  STRONY().UstawFilosc(5);
  for (int s = 1; s <= 5; ++s) {
    auto strona = std::make_shared<StronaPol>(kPol[s - 1]);
    // Fields stack downwards 50 apart and 40 high, so they never overlap: field 1 sits at 2850,
    // field 55 at 150.
    for (int n = 1; n <= kPol[s - 1]; ++n)
      strona->UstawPole(n, std::make_unique<CPole>(ParaFormy{100, 2900.0 - 50 * n}, ParaFormy{200, 40},
                                                   ParaFormy{95, 2895.0 - 50 * n}, ParaFormy{210, 50}, "",
                                                   TypPola::Kwota, Liczba(-1)));
    strona->nr = s;
    STRONY().UstawStrone(s, strona);
  }
  STAN().UstawAktywnyFormularzDane(&Pit37(kto));
  STAN().UstawJestFormularz(true);
}

}  // namespace qv::test
