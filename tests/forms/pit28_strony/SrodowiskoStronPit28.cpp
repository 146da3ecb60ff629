/*
 * Gives each page test a clean program state and lets it act as a user typing into pages. SetUp
 * resets the public state before installing its own hooks, so the reset comes first. The test then
 * fills the set from NoweZestawienie, launches a form, and reaches its pages through F and Wpisz.
 */
#include "SrodowiskoStronPit28.h"

#include <QGuiApplication>
#include <stdexcept>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"

namespace qv::test {

namespace {

// Static locals make one application per process; Qt keeps references to argc and argv, so they
// must outlive it.
void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit28_strony";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 - 0.01 && pos.y >= r.y1 - 0.01 && pos.x + size.x <= r.x2 + 0.01 && pos.y + size.y <= r.y2 + 0.01;
}

void SrodowiskoStronPit28::SetUp() {
  Aplikacja();
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  ZarejestrujModulyProgramu();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  // The pages at the form scale 1 (a desktop no wider than 1024 pixels), as the golden
  // renders are.
  OKNO().SzerokoscPulpitu = 1024;
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  zakladki = std::make_shared<ZakladkiNagrywane>();
  OKNO().TworzZakladki = [this] { return zakladki; };
}

void SrodowiskoStronPit28::TearDown() {
  ResetujStanPubliczny();
  // Freed after the reset, since the state was handed its raw pointer.
  z.reset();
  UstawKomunikaty(poprzednie_);
}

FormularzZestawienie& SrodowiskoStronPit28::NoweZestawienie() {
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  return *z;
}

// A null page or one of another type throws here, before any dereference.
Formularz& SrodowiskoStronPit28::F(int n) {
  auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

void SrodowiskoStronPit28::Wpisz(int strona, int pole, const std::string& tekst) {
  // Setting the text alone runs no recalculation; Zmiana does.
  F(strona).Pole(pole)->tresc = tekst;
  F(strona).Zmiana(strona, pole, false);
}

}  // namespace qv::test
