/*
 * Builds a fresh filing set around each test and gives the tests two ways to type into its return.
 * Zestaw has to run first, because the lookup behind both throws while the return does not exist.
 * Wpisz recalculates from the one field typed; WpiszWszystkie fills its fields first, then
 * recalculates the set once.
 */
#include "SrodowiskoPit36.h"

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {

void Pit36Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit36());
  ZarejestrujModulyZastepcze();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void Pit36Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

// Only mode 3 marks a return for person 2 as well. A failed ASSERT_TRUE leaves just this helper,
// so the test body still runs on.
void Pit36Test::Zestaw(int sklada, int opcja) {
  z->UstawSklada(sklada);
  z->nOpcjaWspolnegoRozliczania = Liczba(opcja);
  z->lPit36[1] = true;
  if (sklada == 3) z->lPit36[2] = true;
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Pit36Test::Pit36(int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string("PIT36"));
  if (!fd) throw std::logic_error("brak PIT-36 w zestawieniu testu");
  return *fd;
}

void Pit36Test::Wpisz(int pozycja, std::string_view wartosc, int sub, int kto) {
  FormularzDane& fd = Pit36(kto);
  fd.TSub(pozycja, sub, std::string(wartosc));
  fd.Oblicz(pozycja, sub);
}

void Pit36Test::WpiszWszystkie(std::initializer_list<std::pair<int, const char*>> wartosci, int kto) {
  FormularzDane& fd = Pit36(kto);
  for (const auto& [p, w] : wartosci) fd.T(p, w);
  z->ObliczWszystko(1);
}

// Moves the read mark to the end: with two messages already read and a third logged, only the
// third comes back.
std::vector<std::string> Pit36Test::Powiadomienia() {
  std::vector<std::string> w;
  const auto& wszystkie = komunikaty->wpisy();
  for (std::size_t i = przeczytane_; i < wszystkie.size(); ++i) w.push_back(wszystkie[i].tekst);
  przeczytane_ = wszystkie.size();
  return w;
}

}  // namespace qv::test
