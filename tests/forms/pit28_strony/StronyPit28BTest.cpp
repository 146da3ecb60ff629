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
#include "tests/forms/pit28_strony/SrodowiskoStronPit28.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/PorownanieObrazow.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

class StronyPit28B : public SrodowiskoStronPit28 {
 protected:
  void SetUp() override {
    SrodowiskoStronPit28::SetUp();
    NoweZestawienie();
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
  EXPECT_EQ(OKNO().Pamiec("PIT28B").ktorySklada[0], 2);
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
