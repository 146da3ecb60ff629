// The pages of PIT/B (2) and PIT/BR (4) as their launchers open them: every field bound to its
// position and lying in the box drawn with that position's number, the edits that recompute
// the copy, and the copies the launchers open, add and navigate. The golden renders of the
// pages are the layout check's (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/attachments/pitb/strony/UruchomPitB.h"
#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/attachments/pitbr/strony/UruchomPitBR.h"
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
namespace {

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pitb_strony";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 - 0.01 && pos.y >= r.y1 - 0.01 && pos.x + size.x <= r.x2 + 0.01 && pos.y + size.y <= r.y2 + 0.01;
}

class StronyPitB : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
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
    z->lPit36[1] = true;
    z->lPit36L[1] = true;
    z->nPit36PitB[1] = 2;
    z->nPit36PitBR[1] = 1;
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
  // Every slot is one position's entry and lies in a box drawn with that position's number;
  // the boxes drawn carry the numbers `numery` in drawing order.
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

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

TEST_F(StronyPitB, PolaPitBLezaWRamkach) {
  ASSERT_TRUE(UruchomPitB(0, 0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/B");
  PolaWRamkach(1, kPolPitB1, Od(22, 25, Od(11, 21, Od(11, 21, Od(1, 10)))));
  PolaWRamkach(2, kPolPitB2, Od(26, 39));
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(3)->tresc, " 1");
}

TEST_F(StronyPitB, PolaPitBRLezaWRamkach) {
  ASSERT_TRUE(UruchomPitBR(0, 0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/BR");
  // Positions 2 and 3, the office's, are labels in its dark box: 2 shows what it holds there,
  // 3 has no field.
  PolaWRamkach(1, kPolPitBR[0], Od(4, 32, {1, 2}), 2);
  PolaWRamkach(2, kPolPitBR[1], Od(33, 67));
  PolaWRamkach(3, kPolPitBR[2], Od(68, 81));
  PolaWRamkach(4, kPolPitBR[3], Od(82, 91, Od(82, 91, Od(82, 91))));
}

// A value typed into the second partnership reaches sub-field 2 only; the copy is recomputed
// and its computed fields redrawn.
TEST_F(StronyPitB, WpisWDrugiejSpolce) {
  ASSERT_TRUE(UruchomPitB(0, 0, 0));
  FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  Wpisz(1, 22 + 3, "900");   // position 14 of partnership 2
  Wpisz(1, 22 + 5, "1200");  // position 16 of partnership 2
  EXPECT_EQ(fd.Pole(14, 2), "900");
  EXPECT_EQ(fd.Pole(14, 1), "");
  EXPECT_EQ(F(1).Pole(22 + 9)->tresc, "300.00");  // position 20 of partnership 2: its loss
  Wpisz(1, 7, "100");
  EXPECT_EQ(F(1).Pole(9)->tresc, "100.00");
  EXPECT_EQ(F(1).Pole(33)->tresc, "100.00");
  EXPECT_FALSE(F(1).Pole(9)->editable);
  EXPECT_TRUE(F(1).Pole(14)->editable);
  EXPECT_FALSE(F(1).Pole(18)->editable);
}

TEST_F(StronyPitB, KopieOtwieraneIDodawane) {
  // PIT-36L has no copy yet: one is added and shown as 1/1.
  ASSERT_TRUE(UruchomPitB(0, 1, 0));
  EXPECT_EQ(z->nPit36LPitB[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cZalacznikDo, "PIT36L");
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{0, 1}));
  // Far past the last copy: one copy is added, not several.
  ASSERT_TRUE(UruchomPitB(0, 0, 9));
  EXPECT_EQ(z->nPit36PitB[1], 3);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 3);
  EXPECT_EQ(OKNO().KtorySkladaB[0], 9);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{2, 3}));
  zakladki->poprzedni();
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 2);
  zakladki->nowy();
  EXPECT_EQ(z->nPit36PitB[1], 4);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{3, 4}));
  // PIT/BR past its last copy: one is added, and the index asked for is kept.
  ASSERT_TRUE(UruchomPitBR(0, 0, 5));
  EXPECT_EQ(z->nPit36PitBR[1], 2);
  EXPECT_EQ(OKNO().KtorySkladaBR[0], 5);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{1, 2}));
  EXPECT_EQ(F(1).Pole(4)->tresc, " 2");
}

}  // namespace
}  // namespace qv::test
