// The two pages of PIT-28/B as its launcher opens them: every field bound to its position and
// lying in the box drawn for it, the zeros of partnership 1's rates, the copies the launcher
// opens and adds, and a golden render of each page.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden renders anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/UruchomPit28B.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/forms/pit37_strony/SrodowiskoStronPit37.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/PorownanieObrazow.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit28_strony";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 - 0.01 && pos.y >= r.y1 - 0.01 && pos.x + size.x <= r.x2 + 0.01 && pos.y + size.y <= r.y2 + 0.01;
}

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

class StronyPit28B : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    ResetujStanPubliczny();
    poprzednie_ = UstawKomunikaty(komunikaty);
    ZarejestrujModulyProgramu();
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
    z->lPit28[1] = true;
    z->nPit28Pit28B[1] = 2;
    z->cRok = "2025";
    z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250274";
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "15031980";
    ASSERT_TRUE(z->StworzFormularze());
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

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

TEST_F(StronyPit28B, PolaLezaWRamkachSwoichPozycji) {
  ASSERT_TRUE(UruchomPit28B(0, 0));
  const FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  const std::map<int, std::vector<int>> numery{{1, Od(7, 29, Od(1, 47))}, {2, Od(30, 66)}};
  for (int s : {1, 2}) {
    SCOPED_TRACE("page " + std::to_string(s));
    Formularz& strona = F(s);
    ASSERT_EQ(strona.ilPole(), kPolPit28B[static_cast<std::size_t>(s - 1)]);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(strona, plotno);
    std::vector<int> narysowane;
    std::multimap<int, Prostokat> ramki;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) {
        narysowane.push_back(*r.nr);
        ramki.emplace(*r.nr, r.r);
      }
    EXPECT_EQ(narysowane, numery.at(s));
    // Every slot is one position's entry, and lies in a box drawn with that position's number.
    int pol = 0;
    fd.DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& w) {
      if (w.nSumator != kPoleStrony || w.nStrona != s) return;
      ++pol;
      const CPole* p = strona.Pole(w.nPole);
      ASSERT_NE(p, nullptr) << "position " << poz << "." << sub;
      bool w_ramce = false;
      for (auto [it, koniec] = ramki.equal_range(poz); it != koniec; ++it)
        w_ramce = w_ramce || Wewnatrz(p->_pos, p->_size, it->second);
      EXPECT_TRUE(w_ramce) << "position " << poz << "." << sub << " (slot " << w.nPole << ") outside its box";
    });
    EXPECT_EQ(pol, strona.ilPole());
  }
  EXPECT_EQ(zakladki->tytul, "PIT-28/B");
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(3)->tresc, "Kowalski");
  EXPECT_EQ(F(1).Pole(6)->tresc, "2");
}

// The zeros of a rate of partnership 1 show only while its revenue or the taxpayer's share holds
// an amount; partnership 2 never shows them.
TEST_F(StronyPit28B, ZeraStawekPierwszejSpolki) {
  ASSERT_TRUE(UruchomPit28B(0, 0));
  Wpisz(1, 20, "1000");
  EXPECT_TRUE(F(1).Pole(20)->zerowpis);
  EXPECT_TRUE(F(1).Pole(39)->zerowpis);
  EXPECT_FALSE(F(1).Pole(21)->zerowpis);
  EXPECT_FALSE(F(1).Pole(40)->zerowpis);
  Wpisz(1, 20, "");
  EXPECT_FALSE(F(1).Pole(20)->zerowpis);
  EXPECT_FALSE(F(1).Pole(39)->zerowpis);
  Wpisz(1, 48 + 13, "1000");  // position 20 of partnership 2
  EXPECT_FALSE(F(1).Pole(61)->zerowpis);
  // The partnership's revenue and the taxpayer's part follow the share.
  Wpisz(1, 9, "25");
  Wpisz(1, 11, "400");
  EXPECT_EQ(F(1).Pole(10)->tresc, "400.00");
  EXPECT_EQ(F(1).Pole(29)->tresc, "100.00");
}

TEST_F(StronyPit28B, KopieOtwieraneIDodawane) {
  ASSERT_TRUE(UruchomPit28B(0, 1));
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 2);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{1, 2}));
  // Past the last copy: one new copy, not several.
  ASSERT_TRUE(UruchomPit28B(0, 5));
  EXPECT_EQ(z->nPit28Pit28B[1], 3);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 3);
  EXPECT_EQ(OKNO().KtorySklada28B[0], 2);
  ASSERT_TRUE(UruchomPit28B(0, -3));
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 1);
  EXPECT_EQ(F(1).Pole(6)->tresc, "3");
}

TEST_F(StronyPit28B, DwieStronyJakWzorce) {
  ASSERT_TRUE(UruchomPit28B(0, 0));
  Wpisz(1, 7, "Alfa spółka cywilna");
  Wpisz(1, 8, "1234563218");
  Wpisz(1, 9, "50");
  Wpisz(1, 19, "20000");
  Wpisz(1, 38, "10000");
  Wpisz(2, 37, "zawieszona od 1 lipca do 31 grudnia 2025 r.");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), fs::path(QV_TEST_DATA) / "forms" / "pit28" / ("pit28b_strona" + std::to_string(n) + ".png"),
                           "");
  }
}

}  // namespace
}  // namespace qv::test
