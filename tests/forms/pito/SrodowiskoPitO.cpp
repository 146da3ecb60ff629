#include "SrodowiskoPitO.h"

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/attachments/pito/ModulPitO.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "forms/set/UslugiZestawienia.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

namespace {
// A main return whose module is not built yet: its positions, no calculation, and the tax
// PIT/O's reliefs may reduce at the position the return keeps it (0: none offered).
void ZarejestrujZastepczy(const char* kod, int pozycji, int podatek) {
  if (RejestrModulow::Instancja().Znajdz(kod)) return;
  // The position count is captured by value because the registry keeps this function after the
  // call has returned.
  ModulFormularza m = qv::test::WierszZastepczy(kod, [pozycji](FormularzDane& fd) {
    fd.UstalLiczbePol(pozycji);
    for (int p = 1; p <= pozycji; ++p) fd.DodajPole(p, 1, p);
  });
  m.kolej = 3;  // a main return, after its attachments
  if (podatek > 0) m.dlaZalacznikow.podatekDoUlg = [podatek](const FormularzDane& fd) { return fd.W(podatek); };
  if (std::string_view(kod) == "PIT28") {
    OfertaPit28 o;
    // The hook is looked up at each call, not at registration, so a test can set it later; while
    // it is empty nothing happens.
    o.UzupelnijZZalacznikow = [](FormularzZestawienie& z, int osoba) {
      if (UzupelnieniePit28()) UzupelnieniePit28()(z, osoba);
    };
    m.oferta = o;
  }
  RejestrModulow::Instancja().Zarejestruj(std::move(m));
}
}  // namespace

// One static function shared by all tests, returned by reference so that a test can assign it.
// SetUp empties it, or one test's hook would run in the next.
std::function<void(FormularzZestawienie&, int)>& UzupelnieniePit28() {
  static std::function<void(FormularzZestawienie&, int)> f;
  return f;
}

void PitOTest::SetUp() {
  ResetujStanPubliczny();
  UzupelnieniePit28() = nullptr;
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  RejestrModulow::Instancja().Zarejestruj(ModulPitO());
  ZarejestrujModulyZastepcze();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  ZarejestrujZastepczy("PIT28", 230, 228);
  ZarejestrujZastepczy("PIT36", 310, 301);
  ZarejestrujZastepczy("PIT36L", 90, 78);
  // Tax position 0 leaves podatekDoUlg unset, so this return offers no tax to reduce.
  ZarejestrujZastepczy("PIT38", 60, 0);
  z = std::make_unique<FormularzZestawienie>();
  // The state gets a plain pointer; z remains the owner, so whatever replaces z must set the
  // active set again.
  STAN().UstawAktywneZestawienie(z.get());
}

void PitOTest::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void PitOTest::NoweZestawienie() {
  z.reset();
  STAN().Resetuj();
  komunikaty->wyczysc();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

// Only marks the return and its number of PIT/O copies; no form exists until Zbuduj. With kopie 0
// the return has no PIT/O, and a code not listed here changes nothing.
void PitOTest::Zloz(const std::string& kod, int kto, int kopie) {
  if (kod == "PIT37") {
    z->lPit37[kto] = true;
    z->nPit37PitO[kto] = kopie;
  } else if (kod == "PIT28") {
    z->lPit28[kto] = true;
    z->nPit28PitO[kto] = kopie;
  } else if (kod == "PIT36") {
    z->lPit36[kto] = true;
    z->nPit36PitO[kto] = kopie;
  } else if (kod == "PIT36L") {
    z->lPit36L[kto] = true;
    z->nPit36LPitO[kto] = kopie;
  }
}

void PitOTest::Zbuduj(int sklada) {
  z->UstawSklada(sklada);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& PitOTest::Glowny(const std::string& kod, int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, kod);
  if (!fd) throw std::logic_error("brak " + kod + " w zestawieniu testu");
  return *fd;
}

FormularzDane& PitOTest::PitO(int nr, const std::string& kod, int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string("PITO"), nr, kod);
  if (!fd) throw std::logic_error("brak PIT/O w zestawieniu testu");
  return *fd;
}

void PitOTest::Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub) {
  fd.TSub(pozycja, sub, std::string(tekst));
  // Passing the position makes this an edit of that field, which can raise notices; a plain
  // Oblicz() recomputes the whole form without them. TSub alone stores the text and calculates
  // nothing.
  fd.Oblicz(pozycja, sub);
}

void PitOTest::DochodPit37(std::string_view kwota, int kolumna, int kto) {
  // Column 1 is position 52 of the PIT-37, any other column position 89. The PIT-37 is
  // recalculated, but a PIT/O already filled in needs its own Oblicz to see the new income.
  Wpisz(Glowny("PIT37", kto), kolumna == 1 ? 52 : 89, kwota);
}

void PitOTest::ZbudujStrony(FormularzDane& fd) {
  STRONY().UstawFilosc(kStronPitO);
  for (int s = 1; s <= kStronPitO; ++s) {
    const int ile = kPolNaStroniePitO[static_cast<std::size_t>(s - 1)];
    auto strona = std::make_shared<StronaPol>(ile);
    // Positions on the page are invented: each field lies 50 below the last, field 1 at 2850 and
    // field 2 at 2800, with an outer box 5 larger on every side. All fields are amounts, whatever
    // they hold on the real form.
    for (int n = 1; n <= ile; ++n)
      strona->UstawPole(n, std::make_unique<CPole>(ParaFormy{100, 2900.0 - 50 * n}, ParaFormy{200, 40},
                                                   ParaFormy{95, 2895.0 - 50 * n}, ParaFormy{210, 50}, "",
                                                   TypPola::Kwota, Liczba(-1)));
    strona->nr = s;
    STRONY().UstawStrone(s, strona);
  }
  STAN().UstawAktywnyFormularzDane(&fd);
  STAN().UstawJestFormularz(true);
}

CPole* PitOTest::PoleStrony(const FormularzDane& fd, int pozycja, int sub) {
  const FormularzDanePole* w = fd.Wpis(pozycja, sub);
  // Data-only values have no field, and a page not yet built has none to give, so both yield null
  // and callers must allow for it.
  if (!w || w->nSumator != 0 || !STRONY().F(w->nStrona)) return nullptr;
  return STRONY().F(w->nStrona)->Pole(w->nPole);
}

void PitOTest::Dzieci(int ile) {
  z->UstalLiczbeDzieci(ile);
  for (int i = 0; i < ile; ++i) z->aDzieci[static_cast<std::size_t>(i)].imie = "Dziecko" + std::to_string(i + 1);
}

std::string PitOTest::OstatniKomunikat() const {
  // Without notices the result is an empty text, so a comparison fails normally instead of reading
  // the back of an empty list.
  return komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst;
}

}  // namespace qv::test
