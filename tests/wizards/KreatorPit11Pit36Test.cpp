// The PIT-11 wizard into PIT-36: the taxpayer's and, on a joint return, the spouse's columns;
// a person with both PIT-36 and PIT-37 gets the totals in PIT-36.
#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"
#include "tests/forms/pit36/SrodowiskoPit36.h"
#include "wizards/KreatorPit11.h"

namespace qv {
namespace {

class KreatorPit11Pit36 : public test::Pit36Test {
 protected:
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.oddajFocus = [] {};
    o.pokazOknoEdycji = [this](OknoEdycjiKreatora& okno) {
      for (const auto& [id, kwota] : kwoty) {
        OknoEdycjiKreatora::Element* e = okno.znajdzPole(id);
        ASSERT_NE(e, nullptr) << id;
        okno.wpisano(*e, test::L(kwota));
      }
      okno.zatwierdz();
    };
    return o;
  }
  // One slip of `rodzaj` with the amounts, for the person chosen on the first page (if any).
  void uruchom(std::optional<bool> podatnik, int rodzaj, std::vector<std::pair<std::string, const char*>> k) {
    kwoty = std::move(k);
    KreatorPit11 w(otoczenie());
    if (podatnik) {
      ASSERT_EQ(w.oKrok().id(), "DlaKogo");
      w.oKrok().Odpowiedz(*podatnik);
      ASSERT_TRUE(w.Dalej());
    }
    w.liczba()->ustawDana(1);
    ASSERT_TRUE(w.Dalej());
    w.przegladarka()->wybrano(1, 3, rodzaj);
    w.przegladarka()->itemSelected(1, 4);
    ASSERT_TRUE(w.Dalej());
    EXPECT_EQ(w.oKrok().linie().at(0),
              "Po naciśnięciu przycisku „Zakończ” dane z formularzy PIT-11, PIT-40A/11A zostaną wpisane do "
              "zestawienia formularzy.");
    ASSERT_TRUE(w.Dalej());  // "Zakończ"
  }
  std::vector<std::pair<std::string, const char*>> kwoty;
};

TEST_F(KreatorPit11Pit36, PodatnikIMalzonekWspolnie) {
  Zestaw(2);
  uruchom(true, 1, {{"1.1.1", "1000.00"}, {"1.1.5", "100.00"}, {"2.1.1", "50.00"}, {"3.1.1", "7.00"}});
  EXPECT_EQ(Pole(77), "1000.00");
  EXPECT_EQ(Pole(81), "100.00");
  EXPECT_EQ(Pole(208, 3), "50.00");
  EXPECT_EQ(Pole(67), "7.00");
  uruchom(false, 1, {{"1.1.1", "2500.00"}, {"1.1.5", "250.00"}, {"2.1.1", "30.00"}, {"3.2.1", "8.00"}});
  EXPECT_EQ(Pole(139), "2500.00");
  EXPECT_EQ(Pole(143), "250.00");
  EXPECT_EQ(Pole(209, 3), "30.00");
  EXPECT_EQ(Pole(70), "8.00");
  // The taxpayer's columns keep the taxpayer's slips.
  EXPECT_EQ(Pole(77), "1000.00");
}

TEST_F(KreatorPit11Pit36, Pit40AIZrodlaWspolnejPozycji) {
  Zestaw(1);
  z->lPit37[1] = true;  // both flags: PIT-36 is the one
  uruchom(std::nullopt, 2, {{"1.1.1", "30000.00"}, {"1.1.2", "2000.00"}, {"1.2.1", "100.00"}, {"1.2.2", "10.00"}});
  EXPECT_EQ(Pole(84), "30000.00");
  EXPECT_EQ(Pole(86), "2000.00");
  EXPECT_EQ(Pole(124), "100.00");
  EXPECT_EQ(Pole(128), "10.00");
  // Sources 4 and 15 share 124 and 128 with the benefits.
  uruchom(std::nullopt, 1, {{"1.4.1", "40.00"}, {"1.15.1", "60.00"}, {"1.10.5", "5.00"}});
  EXPECT_EQ(Pole(124), "100.00");
  EXPECT_EQ(Pole(128), "5.00");
  EXPECT_EQ(Pole(84), "");
  EXPECT_EQ(Pole(103), "0.00");
}

}  // namespace
}  // namespace qv
