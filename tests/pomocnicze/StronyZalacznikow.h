#pragma once
// The fixture of the attachments' page tests: the program's modules, the form window's
// environment with a recording tab bar, a set of one person (Jan Kowalski, NIP 5260250274)
// that each test composes, and the checks of the pages as their launchers build them.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {

inline void AplikacjaStron() {
  static int argc = 1;
  static char nazwa[] = "test_strony";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

inline bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 - 0.01 && pos.y >= r.y1 - 0.01 && pos.x + size.x <= r.x2 + 0.01 && pos.y + size.y <= r.y2 + 0.01;
}

class StronyZalacznikowTest : public ::testing::Test {
 protected:
  // The set of one person for 2025, not yet composed: each test marks its forms and calls
  // StworzFormularze.
  void SetUp() override {
    AplikacjaStron();
    ResetujStanPubliczny();
    poprzednie_ = UstawKomunikaty(komunikaty);
    ZarejestrujModulyProgramu();
    if (!RejestrModulow::Instancja().Znajdz("PIT36")) RejestrModulow::Instancja().Zarejestruj(ModulPit36());
    USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
    SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
    OKNO().SzerokoscPulpitu = 1024;
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
    s.FormKolor = Kolor::rgb(217, 217, 217);
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    z->UstawSklada(1);
    z->cRok = "2025";
    z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250274";
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "15031980";
  }
  void TearDown() override {
    ResetujStanPubliczny();
    z.reset();
    UstawKomunikaty(poprzednie_);
  }
  Formularz& F(int n) {
    auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
    if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
    return *f;
  }
  void Wpisz(int strona, int pole, const std::string& tekst) {
    F(strona).Pole(pole)->tresc = tekst;
    F(strona).Zmiana(strona, pole, false);
  }
  // The editable fields of page s, by number.
  std::vector<int> Edytowalne(int s) {
    std::vector<int> v;
    for (int n = 1; n <= F(s).ilPole(); ++n)
      if (F(s).Pole(n)->editable) v.push_back(n);
    return v;
  }
  // Every slot is one position's entry and lies in a box drawn with that position's number
  // (but position `bezRamki`, which has none); the boxes drawn carry the numbers `numery` in
  // drawing order.
  void PolaWRamkach(int s, int ilPol, const std::vector<int>& numery, int bezRamki = 0) {
    SCOPED_TRACE("page " + std::to_string(s));
    const FormularzDane& fd = *STAN().oAktywnyFormularzDane();
    Formularz& strona = F(s);
    ASSERT_EQ(strona.ilPole(), ilPol);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(strona, plotno);
    std::vector<int> narysowane;
    std::multimap<int, Prostokat> ramki;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) {
        narysowane.push_back(*r.nr);
        ramki.emplace(*r.nr, r.r);
      }
    EXPECT_EQ(narysowane, numery);
    int pol = 0;
    fd.DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& w) {
      if (w.nSumator != kPoleStrony || w.nStrona != s) return;
      ++pol;
      if (poz == bezRamki) return;
      const CPole* p = strona.Pole(w.nPole);
      ASSERT_NE(p, nullptr) << "position " << poz << "." << sub;
      bool wRamce = false;
      for (auto [it, koniec] = ramki.equal_range(poz); it != koniec; ++it)
        wRamce = wRamce || Wewnatrz(p->_pos, p->_size, it->second);
      EXPECT_TRUE(wRamce) << "position " << poz << "." << sub << " (slot " << w.nPole << ") outside its box";
    });
    EXPECT_EQ(pol, strona.ilPole());
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
