// Opening PIT-36L on the form window (with a stand-in tab bar): the six pages filled from the
// data, an amount typed on a page, the two summing sheets of the form and the printing check.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SrodowiskoPit36L.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/SumatoryPit36L.h"
#include "forms/pit36l/strony/UruchomPit36L.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomPit36LTest : public Pit36LTest {
 protected:
  void SetUp() override {
    Pit36LTest::SetUp();
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    ZarejestrujSumatoryPit36L();
  }
  CPole& Pole(int strona, int n) { return *STRONY().F(strona)->Pole(n); }
  void Zmien(int strona, int pole, const char* tresc) {
    CPole& p = Pole(strona, pole);
    p.tresc = tresc;
    STRONY().F(strona)->Zmiana(strona, pole, false);
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(UruchomPit36LTest, SzescStronZDanymi) {
  Zestaw();
  ASSERT_TRUE(UruchomPit36L(0));
  EXPECT_EQ(STAN().TypFormularza(), kTypPit36L);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit36L());
  ASSERT_EQ(STRONY().Filosc(), kStronPit36L);
  for (int s = 1; s <= kStronPit36L; ++s)
    EXPECT_EQ(STRONY().F(s)->ilPole(), kPolNaStroniePit36L[static_cast<std::size_t>(s - 1)]) << s;
  EXPECT_EQ(Pole(1, 1).tresc, "5260250274");
  EXPECT_EQ(Pole(1, 4).tresc, "2025");
  EXPECT_EQ(Pole(1, 9).tresc, "Kowalska");
  // What opens a sheet: the revenue its additions, 77 the credit, 139 and 140 the foreign ones.
  EXPECT_EQ(Pole(2, 1).sumator, kSumatorDoliczenPit36L);
  EXPECT_EQ(Pole(3, 19).sumator, kSumatorKredytuPit36L);
  EXPECT_EQ(Pole(4, 61).sumator, 97);
  EXPECT_EQ(Pole(4, 62).sumator, 99);
  for (auto [s, n] : {std::pair{1, 2}, {1, 4}, {1, 23}, {2, 3}, {3, 20}, {4, 67}}) EXPECT_FALSE(Pole(s, n).editable) << s << "/" << n;

  // Without an attachment the revenue is typed straight in; the income follows.
  EXPECT_TRUE(Pole(2, 1).blokujSumator);
  Zmien(2, 1, "10000");
  Zmien(2, 2, "4000");
  EXPECT_EQ(Pole(2, 3).tresc, "6000.00");
  EXPECT_EQ(Pole(3, 16).tresc, "1140.00");
}

// The credit sheet shows the computed rows, read only, whatever is typed into them; the
// additions sheet stores nothing until it closes, which recomputes the return.
TEST_F(UruchomPit36LTest, ArkuszeKredytuIDoliczen) {
  Zestaw(0, 0, 1);
  PitZG(1, "3000", "2000", "200");
  ASSERT_TRUE(UruchomPit36L(0));
  EXPECT_FALSE(Pole(2, 1).blokujSumator);
  // Both sheets open from their fields outside expert mode too.
  for (const auto& [strona, pole, sumator] : {std::tuple{2, 1, kSumatorDoliczenPit36L}, {3, 19, kSumatorKredytuPit36L}}) {
    EXPECT_TRUE(Pole(strona, pole).MoznaEdytowac(false)) << strona << "/" << pole;
    EXPECT_EQ(Pole(strona, pole).sumator, sumator) << strona << "/" << pole;
  }
  std::shared_ptr<Sumator> k = ZROBSUMATOR(kSumatorKredytuPit36L, 3, 19);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->ilPole(), 5);
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(k->Pole(r)->editable) << r;
  EXPECT_EQ(k->Pole(1)->tresc, "1000.00");
  EXPECT_EQ(k->Pole(5)->tresc, "190.00");
  k->Pole(5)->tresc = "999";
  ZmianaSumator(*k, 5);
  EXPECT_EQ(k->Pole(5)->tresc, "190.00");
  ZAKONCZSUMATOR(*k, 0);
  EXPECT_EQ(Pit36L().Pole(77), "190.00");

  std::shared_ptr<Sumator> d = ZROBSUMATOR(kSumatorDoliczenPit36L, 2, 1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->ilPole(), 1);
  EXPECT_TRUE(d->Pole(1)->editable);
  d->Pole(1)->tresc = "-400";
  ZmianaSumator(*d, 1);
  EXPECT_EQ(Pit36L().Pole(28, 2), "");
  ZAKONCZSUMATOR(*d, 0);
  EXPECT_EQ(Pit36L().WSub(28, 2), Liczba(-400));
  EXPECT_EQ(Pole(2, 1).tresc, "2600.00");
  EXPECT_EQ(Pole(2, 3).tresc, "600.00");
  // Opened again, the sheet shows what was stored.
  EXPECT_EQ(ZROBSUMATOR(kSumatorDoliczenPit36L, 2, 1)->Pole(1)->tresc, "-400");
}

TEST_F(UruchomPit36LTest, BezZeznaniaNicNieJestOtwarteISprawdzenieNIP) {
  EXPECT_FALSE(UruchomPit36L(0));
  EXPECT_TRUE(zakladki->wywolania.empty());
  Zestaw();
  EXPECT_FALSE(UruchomPit36L(1));  // the spouse files none
  ASSERT_TRUE(UruchomPit36L(0));
  auto sprawdz = [] {
    std::string nazwa;
    std::vector<PozycjaSprawdzenia> lista;
    SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
    EXPECT_EQ(nazwa, "PIT-36L");
    std::vector<std::string> puste;
    for (const auto& p : lista) puste.push_back(p.tekst);
    return puste;
  };
  EXPECT_TRUE(sprawdz().empty());
  Pole(1, 1).tresc = "";
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
}

}  // namespace
}  // namespace qv::test
