/*
 * Gives each test a fresh return set and carries typed values into it. SetUp resets the shared
 * state, swaps in the recording message boxes, registers the two modules and makes an empty set
 * active; TearDown undoes this. Between them a test first builds forms with Zestaw, then types
 * through Wpisz, which stores and recomputes.
 */
#include "SrodowiskoPit39.h"

#include <stdexcept>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/pit39/ModulPit39.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

void WpiszOsobyPit39(FormularzZestawienie& z) { WpiszNowakow(z); }

void Pit39Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit39());
  RejestrModulow::Instancja().Zarejestruj(ModulOrdZu());
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  NoweZestawienie();
}

void Pit39Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void Pit39Test::NoweZestawienie() {
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  // The state gets only a raw pointer and z stays the owner, so each replacement of z has to be
  // made active again.
  STAN().UstawAktywneZestawienie(z.get());
}

void Pit39Test::Zestaw(int sklada, bool malzonek) {
  z->UstawSklada(sklada);
  z->cRok = "2025";
  z->lPit39[1] = true;
  z->lPit39[2] = malzonek;
  WpiszOsobyPit39(*z);
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Pit39Test::Pit39(int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kKodPit39));
  // A reference cannot report a missing form, so a null or a form with another code throws here.
  if (!fd || fd->cFormularz != kKodPit39) throw std::logic_error("no PIT-39 in the test's set");
  return *fd;
}

FormularzDane* Pit39Test::OrdZu(int kto) const {
  return z->ZnajdzFormularz(kto, std::string("ORDZU"), std::nullopt, std::string(kKodPit39));
}

void Pit39Test::ZarejestrujPitZG() {
  ModulFormularza m = qv::test::WierszZastepczy("PITZG");
  m.Inicjalizuj = [](FormularzDane& fd) { fd.UstalLiczbePol(0); };
  OfertaPitZG o;
  static PitZGZastepczy* biezacy = nullptr;
  // The static's initializer runs only once, so this assignment points the captureless lambdas at
  // the current fixture on each call.
  biezacy = &pitZG;
  o.PobierzPrzychodIKosztyIPodatekZPitZG = [](const FormularzZestawienie&, int osoba, std::string_view kod) {
    ++biezacy->zapytania;
    return kod == "PIT39" ? biezacy->kwoty[osoba] : KwotyPitZG{};
  };
  o.IlePitZG = [](const FormularzZestawienie&, int osoba, int wybor) { return wybor == 4 ? biezacy->ile[osoba] : 0; };
  // The copies' amounts as one country.
  o.Kraje = [](const FormularzZestawienie&, int osoba, int wybor) {
    // Needs a copy count above zero, unlike the amounts query: with kwoty[1] set and ile[1] left
    // at 0, that query still answers kwoty[1] while this list is empty.
    return wybor == 4 && biezacy->ile[osoba] > 0 ? std::vector<KwotyPitZG>{biezacy->kwoty[osoba]}
                                                 : std::vector<KwotyPitZG>{};
  };
  o.BrakiEDeklaracji = [](const FormularzZestawienie&, int, int) { return std::vector<std::string>{}; };
  o.DodajDoEDeklaracji = [](EDeklaracjaWspolne&, int, int, const std::string&) {};
  m.oferta = o;
  RejestrModulow::Instancja().Zarejestruj(std::move(m));
}

void Pit39Test::Wpisz(int pozycja, std::string_view wartosc, int sub, int kto) {
  // The sub-position moves ahead of the value: Wpisz(20, "10001", 2) becomes TSub(20, 2, "10001"),
  // then Oblicz(20, 2).
  Pit39(kto).TSub(pozycja, sub, std::string(wartosc));
  Pit39(kto).Oblicz(pozycja, sub);
}

}  // namespace qv::test
