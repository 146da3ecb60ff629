// The PIT/ZG launcher and pages on the form window with a recording tab bar: which copy opens
// and when one is added, the navigator, the fields of both pages, and the sections that open
// for typing by the copy's return as amounts are typed and cleared.
#include <gtest/gtest.h>

#include <algorithm>

#include "SrodowiskoPitZG.h"
#include "forms/attachments/pitzg/strony/StronyPitZG.h"
#include "forms/attachments/pitzg/strony/UruchomPitZG.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/KreatorySekcji.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomPitZGTest : public PitZGTest {
 protected:
  void SetUp() override {
    PitZGTest::SetUp();
    OKNO().TworzZakladki = [this] { return okno; };
  }
  void Zloz(int kopie1, int kopie2 = 0) {
    Zestaw(3, true, kopie1, kopie2);
    z->lPit38[1] = true;
    z->lInicjalizacja = false;
  }
  Formularz& F(int n) { return *dynamic_cast<Formularz*>(STRONY().F(n)); }
  bool Otwarte(int strona, int pole) { return F(strona).Pole(pole)->editable; }
  void Wpisz(int strona, int pole, const std::string& tekst) {
    F(strona).Pole(pole)->tresc = tekst;
    F(strona).Zmiana(strona, pole, false);
  }
  std::shared_ptr<ZakladkiNagrywane> okno = std::make_shared<ZakladkiNagrywane>();
};

TEST_F(UruchomPitZGTest, PierwszaKopiaDodanaINawigator) {
  Zloz(0, 2);
  ASSERT_TRUE(UruchomPitZG(0, 0));
  EXPECT_EQ(z->nPitZG[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Kopia(1, 1));
  EXPECT_EQ(STAN().TypFormularza(), 16);
  EXPECT_EQ(okno->tytul, "PIT/ZG");
  EXPECT_EQ(okno->liczba(), 2);
  EXPECT_EQ(okno->kopia, (std::pair{0, 1}));
  // Past the spouse's last copy: one new copy, never several.
  ASSERT_TRUE(UruchomPitZG(1, 5));
  EXPECT_EQ(z->nPitZG[2], 3);
  EXPECT_EQ(OKNO().Pamiec("PITZG").ktorySklada[1], 2);
  EXPECT_EQ(okno->kopia, (std::pair{2, 3}));
  // The navigator's previous copy, then the previous of the first: the first again.
  okno->poprzedni();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Kopia(2, 2));
  ASSERT_TRUE(UruchomPitZG(1, -1));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Kopia(1, 2));
  EXPECT_EQ(z->nPitZG[2], 3);
  okno->nowy();
  EXPECT_EQ(z->nPitZG[2], 4);
  EXPECT_EQ(okno->kopia, (std::pair{3, 4}));
}

TEST_F(UruchomPitZGTest, PolaStronIRysunek) {
  Zloz(1);
  z->cRok = "2025";
  ASSERT_TRUE(UruchomPitZG(0, 0));
  EXPECT_EQ(F(1).Pole(4)->tresc, "2025");
  EXPECT_EQ(F(1).Pole(35), nullptr);
  EXPECT_EQ(F(2).Pole(3), nullptr);
  // The year, the country code and the C.1 totals are never typed into.
  for (int pole : {4, 9, 26, 27, 28}) EXPECT_FALSE(Otwarte(1, pole)) << pole;
  // The sheet fields of 27, 29, 31 and 33.
  for (int pole : {29, 31, 33}) EXPECT_EQ(F(1).Pole(pole)->sumator, 96) << pole;
  EXPECT_EQ(F(2).Pole(1)->sumator, 96);
  EXPECT_EQ(F(1).Pole(30)->sumator, 0);
  for (int n = 1; n <= 2; ++n) {
    PlotnoNagrywane p("strona", {2100, 2950});
    F(n).oPSForm = &p;
    F(n).Tlo(F(n));
    EXPECT_NE(p.tekstLogu().find("\"/2\""), std::string::npos) << n;
    F(n).oPSForm = nullptr;
  }
  std::string nazwa;
  std::vector<PozycjaSprawdzenia> lista;
  SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
  EXPECT_TRUE(lista.empty());
}

// A new copy of a filer who files PIT-36 and PIT-38 opens C.1 and C.3; a tax in 30 ties it
// to PIT-38 and closes C.1; cleared again, C.1 opens again.
TEST_F(UruchomPitZGTest, SekcjeWedlugZwrotuKopii) {
  Zloz(1);
  ASSERT_TRUE(UruchomPitZG(0, 0));
  EXPECT_TRUE(Otwarte(1, 10));
  EXPECT_TRUE(Otwarte(1, 25));
  EXPECT_FALSE(Otwarte(1, 29));  // no PIT-36L
  EXPECT_TRUE(Otwarte(1, 31));
  EXPECT_FALSE(Otwarte(2, 1));  // no PIT-39
  Wpisz(1, 32, "100");
  EXPECT_EQ(Kopia().cInfo, "PIT38");
  EXPECT_FALSE(Otwarte(1, 10));
  EXPECT_TRUE(Otwarte(1, 34));
  Wpisz(1, 32, "");
  EXPECT_EQ(Kopia().cInfo, "");
  EXPECT_TRUE(Otwarte(1, 10));
  // Page 2 sets the sections too.
  z->lPit39[1] = true;
  Wpisz(2, 2, "5");
  EXPECT_EQ(Kopia().cInfo, "PIT39");
  EXPECT_FALSE(Otwarte(1, 31));
  EXPECT_TRUE(Otwarte(2, 1));
}

// The country is picked from the list of names the program has codes for: typing opens the
// list, the pick becomes the copy's country and its code; giving up changes nothing.
TEST_F(UruchomPitZGTest, PanstwoWybraneZListy) {
  Zloz(1);
  ASSERT_TRUE(UruchomPitZG(0, 0));
  FormularzDane& kopia = Kopia(1, 1);
  const FormularzDanePole* w = kopia.Wpis(kPozycjaKrajuPitZG);
  ASSERT_NE(w, nullptr);
  CPole& pole = *F(w->nStrona).Pole(w->nPole);
  EXPECT_TRUE(pole.tylkoZListy);
  ASSERT_TRUE(pole.bWykonaj);
  std::vector<std::string> oferowane;
  std::optional<std::string> odpowiedz = "Czechy";
  KREATORYSEKCJI().WyborZListy = [&](const std::vector<std::string>& lista, const std::string&, const std::string&) {
    oferowane = lista;
    return odpowiedz;
  };
  pole.bWykonaj(w->nStrona, 0, w->nPole);
  EXPECT_NE(std::find(oferowane.begin(), oferowane.end(), "Czechy"), oferowane.end());
  EXPECT_NE(std::find(oferowane.begin(), oferowane.end(), "REPUBLIKA CZESKA"), oferowane.end());
  EXPECT_EQ(kopia.Pole(kPozycjaKrajuPitZG), "Czechy");
  EXPECT_EQ(kopia.Pole(kPozycjaKoduKrajuPitZG), "CZ");
  odpowiedz.reset();
  pole.bWykonaj(w->nStrona, 0, w->nPole);
  EXPECT_EQ(kopia.Pole(kPozycjaKoduKrajuPitZG), "CZ");
}

}  // namespace
}  // namespace qv::test
