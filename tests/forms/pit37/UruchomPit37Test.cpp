// Opening PIT-37 on the form window (with a stand-in tab bar), and its printing check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SrodowiskoPit37.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/strony/UruchomPit37.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "platform/draw/Kolor.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {


class UruchomPit37Test : public Pit37Test {
 protected:
  void SetUp() override {
    Pit37Test::SetUp();
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(UruchomPit37Test, WspolneZeznanieJestPodatnika) {
  Zestaw(2);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  ASSERT_TRUE(UruchomPit37(1));
  EXPECT_EQ(STAN().KtoSklada(), 0);
  EXPECT_EQ(STAN().TypFormularza(), 2);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit37(1));
  EXPECT_EQ(zakladki->wywolania, std::vector<std::string>{"PIT-37 5"});
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormKolor, Kolor::rgb(220, 199, 182));
  ASSERT_EQ(STRONY().Filosc(), 5);
  // The data were computed and copied into the real pages.
  EXPECT_EQ(STRONY().F(1)->Pole(21)->tresc, "Kowalski");
  EXPECT_EQ(STRONY().F(1)->Pole(11)->tresc, "1");
  EXPECT_TRUE(static_cast<bool>(SRODOWISKOFORMULARZY().SprawdzFormularz));
  // Every value of the data model found its field on the five pages.
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(UruchomPit37Test, MalzonkowieOsobno) {
  Zestaw(3);
  ASSERT_TRUE(UruchomPit37(0));
  // The spouse's own return, opened through its form data's open hook.
  Pit37(2).Uruchom();
  EXPECT_EQ(STAN().KtoSklada(), 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit37(2));
  // The taxpayer's form was ended first, its tabs gone, before the spouse's opened.
  EXPECT_EQ(zakladki->wywolania, (std::vector<std::string>{"PIT-37 5", "usun", "PIT-37 5"}));
}

TEST_F(UruchomPit37Test, BezPit37NicNieJestOtwarte) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit37(0));
  EXPECT_FALSE(UruchomPit37(1));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
  EXPECT_FALSE(STAN().JestFormularz());

  // A set still being set up opens nothing either.
  NoweZestawienie();
  EXPECT_FALSE(UruchomPit37(0));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
}

TEST_F(UruchomPit37Test, SprawdzenieIdentyfikatorowPrzedWydrukiem) {
  Zestaw(2);
  ASSERT_TRUE(UruchomPit37(0));
  auto sprawdz = [] {
    std::string nazwa;
    std::vector<PozycjaSprawdzenia> lista;
    SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
    EXPECT_EQ(nazwa, "PIT-37");
    std::vector<std::string> puste;
    for (const auto& p : lista) {
      EXPECT_FALSE(p.poprawna);
      puste.push_back(p.tekst);
    }
    return puste;
  };
  EXPECT_EQ(sprawdz(), (std::vector<std::string>{"w poz.1", "w poz.2"}));
  STRONY().F(1)->Pole(2)->tresc = "   ";  // blanks only count as empty
  STRONY().F(1)->Pole(6)->tresc = "85010112345";
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
  STRONY().F(1)->Pole(3)->tresc = "02270803624";
  EXPECT_TRUE(sprawdz().empty());

  NoweZestawienie();
  Zestaw(1);
  ASSERT_TRUE(UruchomPit37(0));
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
}

}  // namespace
}  // namespace qv::test
