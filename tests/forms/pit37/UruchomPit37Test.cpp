// Opening PIT-37 (with a stand-in for the window side), its printing check and its hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SrodowiskoPit37.h"
#include "forms/engine/CPole.h"
#include "forms/engine/FormularzSrodowisko.h"
#include "forms/engine/StanSilnika.h"
#include "forms/engine/StronaPol.h"
#include "forms/pit37/UruchomPit37.h"
#include "forms/pit37/UslugiPit37.h"

namespace qv::test {
namespace {

struct OknoTestowe : OknoPit37 {
  void ZakonczPoprzedni() override {
    wywolania.push_back("zakoncz");
    STAN().UsunStrony();
    STAN().UstawJestFormularz(false);
  }
  bool Inicjalizuj() override {
    wywolania.push_back("inicjalizuj");
    STAN().UstawJestFormularz(true);
    return true;
  }
  void UtworzZakladki() override { wywolania.push_back("zakladki"); }
  void ZbudujStrony(bool w) override {
    wywolania.push_back("strony");
    wspolne = w;
    zbuduj();
  }
  void UzupelnijStrony() override { wywolania.push_back("uzupelnij"); }
  void Pokaz() override { wywolania.push_back("pokaz"); }
  std::vector<std::string> wywolania;
  bool wspolne = false;
  std::function<void()> zbuduj;
};

class UruchomPit37Test : public Pit37Test {
 protected:
  void SetUp() override {
    Pit37Test::SetUp();
    okno = std::make_shared<OknoTestowe>();
    // The pages of the form being opened, which the launcher has just made active.
    okno->zbuduj = [this] {
      FormularzDane* fd = STAN().oAktywnyFormularzDane();
      ZbudujStrony(fd->nSklada.value_or(1));
      STAN().UstawAktywnyFormularzDane(fd);
    };
    USLUGI_PIT37().okno = okno;
  }
  std::shared_ptr<OknoTestowe> okno;
};

TEST_F(UruchomPit37Test, WspolneZeznanieJestPodatnika) {
  Zestaw(2);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  ASSERT_TRUE(UruchomPit37(1));
  EXPECT_EQ(STAN().KtoSklada(), 0);
  EXPECT_EQ(STAN().TypFormularza(), 2);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit37(1));
  EXPECT_TRUE(okno->wspolne);
  EXPECT_EQ(okno->wywolania, (std::vector<std::string>{"inicjalizuj", "zakladki", "strony", "uzupelnij", "pokaz"}));
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormKolor, Kolor::rgb(220, 199, 182));
  // The data were computed and copied into the pages.
  EXPECT_EQ(STAN().F(1)->Pole(21)->tresc, "Kowalski");
  EXPECT_EQ(STAN().F(1)->Pole(11)->tresc, "1");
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
  EXPECT_FALSE(okno->wspolne);
  EXPECT_EQ(okno->wywolania.front(), "inicjalizuj");
  EXPECT_EQ(okno->wywolania[5], "zakoncz");  // the taxpayer's form was ended first
}

TEST_F(UruchomPit37Test, BezPit37NicNieJestOtwarte) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit37(0));
  EXPECT_FALSE(UruchomPit37(1));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
  EXPECT_FALSE(STAN().JestFormularz());
  EXPECT_EQ(STAN().Filosc(), 0);

  // A set still being set up, or a program without the pages, opens nothing either.
  NoweZestawienie();
  EXPECT_FALSE(UruchomPit37(0));
  Zestaw(1);
  USLUGI_PIT37().okno.reset();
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
  STAN().F(1)->Pole(2)->tresc = "   ";  // blanks only count as empty
  STAN().F(1)->Pole(6)->tresc = "85010112345";
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
  STAN().F(1)->Pole(3)->tresc = "02270803624";
  EXPECT_TRUE(sprawdz().empty());

  NoweZestawienie();
  Zestaw(1);
  ASSERT_TRUE(UruchomPit37(0));
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
}

}  // namespace
}  // namespace qv::test
