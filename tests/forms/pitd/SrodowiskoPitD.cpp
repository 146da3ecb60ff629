#include "SrodowiskoPitD.h"

#include <stdexcept>

#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/attachments/pitd/ModulPitD.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

namespace {

// A main return with only its PIT/D attachment positions, handled as its calculation does.
void ZarejestrujZeznanieTestowe(const char* kod, int kto, int kodPoz, int malzPoz, int subMalz) {
  // A code the registry already knows keeps its module, so running this before each test adds no
  // second one.
  if (RejestrModulow::Instancja().Znajdz(kod)) return;
  ModulFormularza m = qv::test::WierszZastepczy(kod, [=](FormularzDane& fd) {
    fd.UstalLiczbePol(malzPoz);
    fd.DodajPole(kto, 1, 1);
    fd.DodajPole(kodPoz, 1, 2);
    for (int s = 1; s <= subMalz; ++s) fd.DodajPole(malzPoz, 1, 2 + s);
    fd.KorzystajZ(
        [=](FormularzDane& d, int nPoz, int, bool) {
          // The move comes before the boxes are filled, because they describe where the PIT/D is
          // after it. It is skipped while lUaktualniany is set.
          if (!d.lUaktualniany) OBSLUZZMIANEPOLDOLACZENIAPITD(d, d.KtoSklada(), nPoz, kto, kodPoz);
          OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(d, d.KtoSklada(), kto, kodPoz, malzPoz,
                                              STAN().oAktywnyFormularzDane() == &d);
        },
        {});
  });
  if (std::string_view(kod) == "PIT28") {
    OfertaPit28 o;
    // The hook is looked up at each call, so a test can set it after registration; while it is
    // empty nothing happens.
    o.UzupelnijZZalacznikow = [](FormularzZestawienie&, int osoba) {
      if (UzupelnieniePit28()) UzupelnieniePit28()(osoba);
    };
    m.oferta = o;
  }
  RejestrModulow::Instancja().Zarejestruj(std::move(m));
}

}  // namespace

std::function<void(int osoba)>& UzupelnieniePit28() {
  static std::function<void(int)> f;
  return f;
}

void PitDTest::SetUp() {
  // The hook is a static that outlives a test, so one test's action must not stay for the next.
  UzupelnieniePit28() = nullptr;
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  RejestrModulow::Instancja().Zarejestruj(ModulPitD());
  RejestrModulow::Instancja().Zarejestruj(ModulPit2K());
  ZarejestrujModulyZastepcze();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  ZarejestrujZeznanieTestowe("PIT28", 263, 264, 265, 2);
  ZarejestrujZeznanieTestowe("PIT36", 533, 534, 535, 2);
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void PitDTest::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

// Can be called several times in a test. Each call destroys the previous set, so form references
// taken earlier are invalid afterwards, while recorded messages stay until the test clears them. A
// failed ASSERT_TRUE leaves only this helper, not the calling test.
void PitDTest::Zestaw(const Sklad& s) {
  z.reset();
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(s.sklada);
  z->lPit28[1] = s.pit28_1;
  z->lPit36[1] = s.pit36_1;
  z->lPit37[1] = s.pit37_1;
  z->lPit28[2] = s.pit28_2;
  z->lPit36[2] = s.pit36_2;
  z->lPit37[2] = s.pit37_2;
  z->lPitD = s.pitD;
  z->lPit2K = s.pit2K;
  z->UstawPitDKogo(s.kogo);
  z->UstawPitDGdzie(s.gdzie);
  ASSERT_TRUE(z->StworzFormularze());
}

// Throws instead of returning null, so tests can use the reference directly. The PIT/D is looked
// up without a person.
FormularzDane& PitDTest::PitD() {
  FormularzDane* fd = z->ZnajdzFormularz(std::nullopt, std::string("PITD"));
  if (!fd) throw std::logic_error("brak PIT/D w zestawieniu testu");
  return *fd;
}

FormularzDane& PitDTest::Pit2K() {
  FormularzDane* fd = z->ZnajdzFormularz(std::nullopt, std::string("PIT2K"));
  if (!fd) throw std::logic_error("brak PIT-2K w zestawieniu testu");
  return *fd;
}

FormularzDane& PitDTest::Zeznanie(int kto, const char* kod) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kod));
  if (!fd) throw std::logic_error(std::string("brak ") + kod + " w zestawieniu testu");
  return *fd;
}

// Passing the position makes this an edit of that field; Oblicz() without arguments computes the
// whole form, and the placement rules treat the two differently.
void PitDTest::Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub) {
  fd.TSub(pozycja, sub, std::string(tekst));
  fd.Oblicz(pozycja, sub);
}

void PitDTest::Osoba(int osoba, const char* nazwisko, const char* imie, const char* nip, const char* pesel) {
  z->DaneOsobowe(osoba, DanaOsoby::NIP) = nip;
  z->DaneOsobowe(osoba, DanaOsoby::UrzadSkarbowy) = osoba == 1 ? "1435" : "0202";
  z->DaneOsobowe(osoba, DanaOsoby::Nazwisko) = nazwisko;
  z->DaneOsobowe(osoba, DanaOsoby::Imie) = imie;
  z->DaneOsobowe(osoba, DanaOsoby::DataUrodzenia) = "01021990";
  z->DaneOsobowe(osoba, DanaOsoby::PESEL) = pesel;
  // The identifier kind follows the PESEL: "1" when one is given, "0" when it is empty. pesel must
  // not be null.
  z->DaneOsobowe(osoba, DanaOsoby::Identyfikator) = *pesel ? "1" : "0";
}

}  // namespace qv::test
