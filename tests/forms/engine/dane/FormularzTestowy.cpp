/*
 * Gives form tests a small module, a fake return set and an environment that ties them together.
 * Constructing the environment clears the shared call log, registers the module and makes its own
 * set the active one. Forms added to that set are found again by filter, and the module's compute
 * hook logs its calls.
 */
#include "FormularzTestowy.h"

#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

std::vector<WywolanieOblicz>& Wywolania() {
  static std::vector<WywolanieOblicz> w;
  return w;
}

namespace {

void Inicjalizuj(FormularzDane& fd) {
  fd.UstalLiczbePol(7);
  fd.DodajPole(1, 1, 1);
  fd.DodajPole(2, 1, 2);
  fd.DodajPole(3, 1, 3);
  fd.DodajPole(4, 2, 1);
  fd.DodajPole(4, 1, 1, 2, kTylkoDane);
  fd.DodajPole(5, 1, 1, 2, 7);
  fd.DodajPole(5, 1, 2, 2, 7);
  fd.DodajPole(6, 2, 2, 0);
  fd.DodajPole(7, 2, 3, 0);
  fd.DodajPole(7, 2, 4, 0);
  fd.KorzystajZ(
      [](FormularzDane& f, int pozycja, int sub, bool zOgr) {
        // The flag is logged as it stands before the write to position 6 below.
        Wywolania().push_back({pozycja, sub, zOgr, f.lUaktualniany});
        f.P(6, f.W(2) + f.W(4));
      },
      {});
}

}  // namespace

void ZarejestrujModulTestowy() {
  for (const char* kod : {"PIT28", "PIT28B", "PIT2K", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PITB", "PITBR",
                          "PITMIT", "PITDS", "PITD", "PITM", "PITO", "PITIP", "PITZG", "PITZ", "ORDZU", "DSF1"})
    if (!RejestrModulow::Instancja().Znajdz(kod))
      RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy(kod, Inicjalizuj));
}

FormularzDane* ZestawienieTestowe::ZnajdzFormularz(std::optional<int> sklada_, std::optional<std::string> kod,
                                                   std::optional<int> nr, std::optional<std::string> zalacznikDo) const {
  // A value missing on either side matches: asking for number 2 also finds a form with no number.
  // Only the code must be equal once given, and the earliest added match wins.
  auto spelnia = [](const auto& arg, const auto& wartosc) { return !arg || !wartosc || *arg == *wartosc; };
  for (const auto& f : formularze)
    if (spelnia(sklada_, f->nSklada) && (!kod || *kod == f->cFormularz) && spelnia(nr, f->nZalacznikNr) &&
        spelnia(zalacznikDo, f->cZalacznikDo))
      return f.get();
  return nullptr;
}

FormularzDane& ZestawienieTestowe::Dodaj(std::optional<int> skladajacy, std::string kod, std::optional<int> nr,
                                         std::optional<std::string> zalacznikDo) {
  // Each form is held by pointer, so the returned reference survives later additions that make the
  // vector grow.
  formularze.push_back(std::make_unique<FormularzDane>(this, skladajacy, std::move(kod), nr, std::move(zalacznikDo)));
  return *formularze.back();
}

SrodowiskoFormularza::SrodowiskoFormularza() {
  ResetujStanPubliczny();
  Wywolania().clear();
  ZarejestrujModulTestowy();
  poprzednie_ = UstawKomunikaty(komunikaty);
  STAN().UstawAktywneZestawienie(&zestawienie);
}

SrodowiskoFormularza::~SrodowiskoFormularza() {
  // Members are destroyed after this body, so without this line the forms would outlive the reset
  // and the handler swap below.
  zestawienie.formularze.clear();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

}  // namespace qv::test
