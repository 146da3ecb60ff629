// The PIT/D and PIT-2K form windows on the engine's window (no tab bar needed headless):
// opening, the editable split and request fields, the main returns brought up to date, the
// print checks, and the interest summing sheet.
#include <gtest/gtest.h>

#include "SrodowiskoPitD.h"
#include "forms/attachments/pitd/strony/OknoPitD.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/StronyFormularza.h"

namespace qv::test {
namespace {

class OknoPitD : public PitDTest {
 protected:
  void SetUp() override {
    PitDTest::SetUp();
    OKNO() = OknoFormularza{};
    OKNO().FORMULARZEINIT();
    ZarejestrujSumatoryPitD();
  }
  void TearDown() override {
    OKNO() = OknoFormularza{};
    PitDTest::TearDown();
  }
  bool Edytowalne(int strona, int pole) { return OknoFormularza::Strona(strona)->Pole(pole)->editable; }
};

TEST_F(OknoPitD, PolaPodzialuWedlugZeznanZestawu) {
  // Separately, the taxpayer with PIT-28 and the spouse with PIT-37: both single parts,
  // no request.
  Zestaw({.sklada = 3, .pit28_1 = true, .pit37_2 = true, .gdzie = 1});
  ASSERT_TRUE(UruchomPitD());
  EXPECT_EQ(STAN().TypFormularza(), 3);
  EXPECT_EQ(STRONY().Filosc(), 2);
  for (auto [s, p] : {std::pair{1, 15}, {1, 26}, {2, 8}, {1, 16}, {1, 27}, {2, 9}}) EXPECT_TRUE(Edytowalne(s, p)) << s << "/" << p;
  for (auto [s, p] : {std::pair{1, 17}, {1, 18}, {1, 19}, {1, 20}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 10}, {2, 11},
                      {2, 12}, {2, 13}})
    EXPECT_FALSE(Edytowalne(s, p)) << s << "/" << p;

  // Separately, both with PIT-37: the PIT-36/PIT-37 part and its request pairs.
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  ASSERT_TRUE(UruchomPitD());
  for (auto [s, p] : {std::pair{1, 16}, {1, 27}, {2, 9}, {1, 19}, {1, 20}, {2, 3}, {2, 4}, {2, 12}, {2, 13}})
    EXPECT_TRUE(Edytowalne(s, p)) << s << "/" << p;
  for (auto [s, p] : {std::pair{1, 15}, {1, 26}, {2, 8}}) EXPECT_FALSE(Edytowalne(s, p)) << s << "/" << p;
  EXPECT_FALSE(Edytowalne(1, 7));
  EXPECT_FALSE(Edytowalne(1, 25));
  EXPECT_FALSE(Edytowalne(2, 7));
}

TEST_F(OknoPitD, OtwarcieLiczyZeznaniaPozaTrybemEksperta) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  Wpisz(Zeznanie(1, "PIT37"), 52, "85000.00");
  PitD().T(10, "700.00");
  PitD().Oblicz();
  z->UstawTrybEksperta(true);
  ASSERT_TRUE(UruchomPitD());
  EXPECT_EQ(Zeznanie(1, "PIT37").W(130), Liczba());  // not recomputed in expert mode
  EXPECT_EQ(OknoFormularza::Strona(1)->Pole(14)->tresc, "700.00");  // the PIT/D is still shown
  z->UstawTrybEksperta(false);
  ASSERT_TRUE(UruchomPitD());
  EXPECT_EQ(Zeznanie(1, "PIT37").Pole(130), "700.00");
  // Nothing to check before printing.
  std::string nazwa;
  std::vector<PozycjaSprawdzenia> lista;
  ASSERT_TRUE(SRODOWISKOFORMULARZY().SprawdzFormularz);
  SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
  EXPECT_TRUE(lista.empty());
}

TEST_F(OknoPitD, BezDanychNieOtwiera) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pitD = false});
  EXPECT_FALSE(UruchomPitD());
  EXPECT_FALSE(UruchomPit2K());
}

TEST_F(OknoPitD, Pit2KOtwarcie) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  ASSERT_TRUE(UruchomPit2K());
  EXPECT_EQ(STAN().TypFormularza(), 7);
  Formularz* f = OknoFormularza::Strona(1);
  EXPECT_EQ(f->Pole(7)->tresc, "Kowalski");
  EXPECT_EQ(f->Pole(13)->tresc, "1");  // box 1 ticked by default
  EXPECT_FALSE(f->Pole(10)->editable);
}

TEST_F(OknoPitD, ArkuszOdsetek) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  PitD().TSub(10, 2, "600000.00");
  PitD().TSub(10, 3, "1000.00");
  ASSERT_TRUE(UruchomPitD());
  auto s = ZrobSumatorPitD(1, 1, 14);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Pole(1)->tresc, "600000.00");
  EXPECT_EQ(s->Pole(3)->tresc, "623.82");
  EXPECT_FALSE(s->Pole(3)->editable);
  EXPECT_EQ(s->Pole(1)->pos, (ParaFormy{970, 125}));
  s->Pole(2)->tresc = "15000.00";
  ZMIANASUMATORPITD(*s, 2);
  EXPECT_EQ(s->Pole(3)->tresc, "9357.25");
  EXPECT_EQ(PitD().Pole(10, 3), "15000.00");
  EXPECT_EQ(PitD().Pole(10), "");  // only closing sets the value
  EXPECT_EQ(ZAKONCZSUMATORPITD(*s, 1), 14);
  EXPECT_EQ(PitD().Pole(10), "9357.25");
  EXPECT_EQ(PitD().Pole(12), "9357.25");
  EXPECT_EQ(OknoFormularza::Strona(1)->Pole(14)->tresc, "9357.25");
  EXPECT_EQ(ZrobSumatorPitD(2, 1, 14), nullptr);
}

}  // namespace
}  // namespace qv::test
