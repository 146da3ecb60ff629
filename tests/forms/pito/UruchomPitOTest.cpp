// The PIT/O launcher on the form window with a recording tab bar: which copy opens, when one is added, the
// navigator's numbers and actions, the pages filled from the data.
#include <gtest/gtest.h>

#include "SrodowiskoPitO.h"
#include "forms/attachments/pito/strony/UruchomPitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {


class UruchomPitOTest : public PitOTest {
 protected:
  void SetUp() override {
    PitOTest::SetUp();
    OKNO().TworzZakladki = [this] { return okno; };
  }
  std::shared_ptr<ZakladkiNagrywane> okno = std::make_shared<ZakladkiNagrywane>();
};

TEST_F(UruchomPitOTest, PierwszaKopiaDodanaIOtwarta) {
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  z->lInicjalizacja = false;
  DochodPit37("100000.00");
  ASSERT_TRUE(UruchomPitO(0, 2));
  EXPECT_EQ(z->nPit37PitO[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &PitO());
  EXPECT_EQ(OKNO().Pamiec("PITO").doKtoregoSklada, 2);
  EXPECT_EQ(OKNO().Pamiec("PITO").ktorySklada[0], 0);
  EXPECT_EQ(okno->tytul, "PIT/O (PIT37)");
  EXPECT_EQ(okno->liczba(), 5);
  EXPECT_EQ(okno->kopia, (std::pair{0, 1}));
  EXPECT_EQ(STAN().TypFormularza(), 4);
  EXPECT_EQ(okno->zakonczen, 0);
  // The pages hold the data: the copy number and the spouse's amounts closed for one person.
  EXPECT_EQ(STRONY().F(1)->Pole(8)->tresc, " 1");
  EXPECT_FALSE(STRONY().F(1)->Pole(16)->editable);
  // Every page draws itself (on screen and in print alike) with its number of 5.
  for (int n = 1; n <= 5; ++n) {
    auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
    ASSERT_TRUE(f && f->Tlo) << n;
    PlotnoNagrywane p("strona", {2100, 2950});
    f->oPSForm = &p;
    f->Tlo(*f);
    EXPECT_NE(p.tekstLogu().find("\"/5\""), std::string::npos) << n;
    f->oPSForm = nullptr;
  }
  ASSERT_TRUE(static_cast<bool>(SRODOWISKOFORMULARZY().SprawdzFormularz));
  std::string nazwa;
  std::vector<PozycjaSprawdzenia> lista;
  SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
  EXPECT_TRUE(lista.empty());  // a PIT/O names no unfilled position
  EXPECT_EQ(LiczbaKomunikatow(), 0);
}

TEST_F(UruchomPitOTest, WyborZeznaniaIKopii) {
  Zloz("PIT36", 1, 0);
  Zloz("PIT28", 1, 1);
  Zloz("PIT36", 2, 2);
  Zbuduj(3);
  z->lInicjalizacja = false;
  // Existing copies win over returns filed.
  ASSERT_TRUE(UruchomPitO(0));
  EXPECT_EQ(OKNO().Pamiec("PITO").doKtoregoSklada, 3);
  // Beyond the last copy without adding: the last one.
  ASSERT_TRUE(UruchomPitO(1, 1, 7, false));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &PitO(2, "PIT36", 2));
  EXPECT_EQ(z->nPit36PitO[2], 2);
  EXPECT_EQ(okno->zakonczen, 1);  // the copy shown first was ended
  // The navigator: previous opens copy 1, new adds copy 3.
  okno->poprzedni();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &PitO(1, "PIT36", 2));
  okno->nowy();
  EXPECT_EQ(z->nPit36PitO[2], 3);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &PitO(3, "PIT36", 2));
  EXPECT_EQ(okno->kopia, (std::pair{2, 3}));
  // A negative index opens copy 1.
  ASSERT_TRUE(UruchomPitO(0, 3, -2));
  EXPECT_EQ(OKNO().Pamiec("PITO").ktorySklada[0], 0);
}

TEST_F(UruchomPitOTest, NicDoOtwarcia) {
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  z->lInicjalizacja = false;
  EXPECT_FALSE(UruchomPitO(0, 2, 0, false));
  EXPECT_EQ(z->nPit37PitO[1], 0);
  EXPECT_FALSE(UruchomPitO(1));  // the spouse files nothing
  z->lInicjalizacja = true;
  EXPECT_FALSE(UruchomPitO(0, 2));
}

}  // namespace
}  // namespace qv::test
