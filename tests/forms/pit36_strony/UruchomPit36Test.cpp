// Opening PIT-36 on the form window (with a stand-in tab bar), and its printing check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SrodowiskoStronPit36.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/UruchomPit36.h"
#include "platform/draw/Kolor.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomPit36Test : public StronyPit36Test {
 protected:
  void SetUp() override {
    StronyPit36Test::SetUp();
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(UruchomPit36Test, WspolneZeznanieJestPodatnika) {
  z->UstawSklada(2);
  z->lPit36[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  ASSERT_TRUE(UruchomPit36(1));
  EXPECT_EQ(STAN().KtoSklada(), 0);
  EXPECT_EQ(STAN().TypFormularza(), kTypPit36);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit36());
  EXPECT_EQ(zakladki->wywolania, std::vector<std::string>{"PIT-36 10"});
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormKolor, Kolor::rgb(197, 224, 179));
  ASSERT_EQ(STRONY().Filosc(), 10);
  // The data were computed and copied into the real pages: the surname, the joint way of
  // settling, the tax year.
  EXPECT_EQ(STRONY().F(1)->Pole(17)->tresc, "Kowalski");
  EXPECT_EQ(STRONY().F(1)->Pole(10)->tresc, "2");
  EXPECT_TRUE(static_cast<bool>(SRODOWISKOFORMULARZY().SprawdzFormularz));
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(UruchomPit36Test, BezPit36NicNieJestOtwarte) {
  z->UstawSklada(1);
  z->lPit37[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  EXPECT_FALSE(UruchomPit36(0));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
  EXPECT_FALSE(STAN().JestFormularz());
}

TEST_F(UruchomPit36Test, SprawdzenieIdentyfikatorowPrzedWydrukiem) {
  auto sprawdz = [] {
    std::string nazwa;
    std::vector<PozycjaSprawdzenia> lista;
    SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
    EXPECT_EQ(nazwa, "PIT-36");
    std::vector<std::string> puste;
    for (const auto& p : lista) puste.push_back(p.tekst);
    return puste;
  };
  Otworz(2);
  EXPECT_EQ(sprawdz(), (std::vector<std::string>{"w poz.1", "w poz.2"}));
  STRONY().F(1)->Pole(6)->tresc = "85010112345";
  STRONY().F(1)->Pole(2)->tresc = "   ";  // blanks only count as empty
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
  STRONY().F(1)->Pole(3)->tresc = "02270803624";
  EXPECT_TRUE(sprawdz().empty());

  // A return of one person is never asked for the spouse's identifier.
  TearDown();
  SetUp();
  Otworz(1);
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
}

}  // namespace
}  // namespace qv::test
