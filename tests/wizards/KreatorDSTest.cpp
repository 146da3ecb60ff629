// The agricultural branch wizard on a PIT/DS row: the branch found in the dictionary the build
// derives from the tax authority's list, the size typed, the row's two fields read back.
#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Tekst.h"
#include "tests/forms/pit37/SrodowiskoPit37.h"
#include "wizards/KreatorDS.h"

namespace qv {
namespace {

class KreatorDSTest : public test::Pit37Test {
 protected:
  // A PIT/DS on screen whose three rows of page 1 show the branch in field 9 (page fields 11
  // to 13) and the size in field 10 (page fields 21 to 23).
  void SetUp() override {
    test::Pit37Test::SetUp();
    Zestaw(1);
    z->aFormularzDane.push_back(std::make_unique<FormularzDane>(z.get(), 1, "PITDS", 1, std::string("PIT36")));
    ds = z->aFormularzDane.back().get();
    ds->UstalLiczbePol(24);
    for (int r = 1; r <= 3; ++r) {
      ds->DodajPole(9, 1, 10 + r);
      ds->DodajPole(10, 1, 20 + r);
    }
    STAN().UstawAktywnyFormularzDane(ds);
  }
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [this] { ++odswiezenia; };
    o.oddajFocus = [] {};
    return o;
  }
  FormularzDane* ds = nullptr;
  int odswiezenia = 0;
};

TEST_F(KreatorDSTest, WierszZDzialemIWielkoscia) {
  ds->TSub(9, 2, "21");
  ds->TSub(10, 2, "150");
  KreatorDS k(otoczenie(), 1, 12);
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.oKrok().linie().at(0), "Proszę wskazać Dział Specjalny Produkcji Rolnej.");
  // The list starts on the row's branch, with its unit and the size of the row.
  EXPECT_EQ(k.przegladarka()->widoczne().size(), 46u);
  EXPECT_EQ(k.dzial(), 21);
  EXPECT_EQ(Obetnij(k.przegladarka()->pole("NAZWA")), "Krowy");
  EXPECT_EQ(k.jednostka()->tekst, "jednostka miary: szt.");
  EXPECT_EQ(k.rozmiar()->pobierzDana(), "150");
  for (char32_t c : std::u32string(U"pasiek")) k.przegladarka()->keyboard(c);
  EXPECT_EQ(k.dzial(), 81);
  EXPECT_EQ(k.jednostka()->tekst, "jednostka miary: rodzina (-ny)");
  k.rozmiar()->wpisano("12");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Po naciśnięciu przycisku „Zakończ” dane o Dziale Specjalnym Produkcji Rolnej zostaną wpisane do "
            "formularza podatkowego.");
  // Back: the branch and the size as chosen, not as the row held them.
  ASSERT_TRUE(k.Wstecz());
  EXPECT_EQ(k.oKrok().id(), "WyborDS");
  EXPECT_EQ(k.dzial(), 81);
  EXPECT_EQ(k.rozmiar()->pobierzDana(), "12");
  ASSERT_TRUE(k.Dalej());
  // The row changes on "Zakończ" only: it still holds the branch it had. Done is said after.
  EXPECT_EQ(ds->Pole(9, 2), "21");
  komunikaty->wyczysc();
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Pomyślnie wpisano dane o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego.");
  EXPECT_EQ(ds->Pole(9, 2), "81");
  EXPECT_EQ(ds->Pole(10, 2), "12");
  EXPECT_EQ(ds->Pole(9, 1), "");
}

// The last page names what "Zakończ" replaces in the row: branch 02 becomes 03, the size stays
// and is not named; with nothing changed, the page says so.
TEST_F(KreatorDSTest, OstatniaStronaNazywaZmiane) {
  ds->TSub(9, 1, "02");
  ds->TSub(10, 1, "150");
  {
    KreatorDS k(otoczenie(), 1, 11);
    ASSERT_TRUE(k.otwarty());
    ASSERT_EQ(k.dzial(), 2);
    bool znaleziony = false;
    for (std::size_t i = 0; i < k.przegladarka()->widoczne().size() && !znaleziony; ++i)
      if (Obetnij(k.przegladarka()->wartosc(k.przegladarka()->widoczne()[i], 1)) == "03") {
        k.przegladarka()->idzDo(static_cast<int>(i));
        znaleziony = true;
      }
    ASSERT_TRUE(znaleziony);
    ASSERT_TRUE(k.Dalej());
    const auto& l = k.oKrok().linie();
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()),
              (std::vector<std::string>{"Zmieni się:", "    Numer działu: 02 \u2192 03"}));
    EXPECT_EQ(ds->Pole(9, 1), "02");
  }
  KreatorDS k(otoczenie(), 1, 11);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie().back(), "Dział Specjalny Produkcji Rolnej w formularzu nie zmieni się.");
}

TEST_F(KreatorDSTest, PustyWierszIDzialZJednaCyfra) {
  // A branch the dictionary lacks: the list starts on its first row.
  ds->TSub(9, 1, "99");
  KreatorDS k(otoczenie(), 1, 11);
  EXPECT_EQ(k.dzial(), 1);
  EXPECT_EQ(k.jednostka()->tekst, "jednostka miary: m2");
  k.przegladarka()->idzDo(4);
  // The size as last left, not as typed since.
  k.rozmiar()->wpisano("7,5");
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  EXPECT_EQ(ds->Pole(9, 1), "05");
  EXPECT_EQ(ds->Pole(10, 1), "7.5");
}

TEST_F(KreatorDSTest, BezWierszaBezDzialuNicNieWpisuje) {
  KreatorDS k(otoczenie(), 1, 13);
  for (char32_t c : std::u32string(U"nie ma takiego")) k.przegladarka()->keyboard(c);
  EXPECT_FALSE(k.moznaDalej());
  EXPECT_FALSE(k.Dalej());
  k.destroy();
  EXPECT_EQ(ds->Pole(9, 3), "");
}

TEST_F(KreatorDSTest, NieOtwieraPozaPitDS) {
  // A page field with no data behind it, then another form on screen.
  EXPECT_FALSE(KreatorDS(otoczenie(), 1, 40).otwarty());
  STAN().UstawAktywnyFormularzDane(&Pit37());
  EXPECT_FALSE(KreatorDS(otoczenie(), 1, 11).otwarty());
}

}  // namespace
}  // namespace qv
