// Opening an ORD-ZU: which one the launcher finds, what it asks of the window, the page
// filled from the data, and edits on the page reaching the data at once.
#include "SrodowiskoOrdZu.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/other/ordzu/strony/UruchomOrdZu.h"

namespace qv::test {
namespace {

using Teksty = std::vector<std::string>;

class UruchomOrdZuTest : public OrdZuTest {
 protected:
  // A joint set: the joint PIT-37, both spouses' PIT-38, the taxpayer's PIT-39; all
  // corrections.
  void ZestawWspolny() {
    Zestaw(2, {{1, "PIT37"}, {1, "PIT38"}, {2, "PIT38"}, {1, "PIT39"}});
    Cel("PIT37", 2);
    Cel("PIT38", 2, 1);
    Cel("PIT38", 2, 2);
    Cel("PIT39", 2, 1);
  }
  Formularz* Strona() const { return dynamic_cast<Formularz*>(STRONY().F(1)); }
};

TEST_F(UruchomOrdZuTest, KtoryOrdZuOtwieraUruchamiacz) {
  ZestawWspolny();
  auto okno = Okno();
  struct Przypadek {
    int kto;
    std::optional<int> gdzie;
    std::string kod;
    int sklada;
  };
  const std::vector<Przypadek> przypadki{
      {1, 4, "PIT37", 1},           // the joint PIT-37 is the taxpayer's
      {1, 5, "PIT38", 2},           // the spouse's own PIT-38
      {0, 6, "PIT39", 1},
      {0, 0, "PIT39", 1},           // the one opened last
      {0, std::nullopt, "PIT39", 1},
      {0, 5, "PIT38", 1},
  };
  for (const Przypadek& p : przypadki) {
    ASSERT_TRUE(UruchomOrdZU(p.kto, p.gdzie)) << p.kod;
    EXPECT_EQ(STAN().oAktywnyFormularzDane(), OrdZu(p.kod, p.sklada)) << p.kod;
    EXPECT_EQ(STAN().KtoSklada(), p.sklada - 1) << p.kod;
    EXPECT_EQ(STAN().TypFormularza(), 19);
  }
  EXPECT_EQ(OKNO().Pamiec("ORDZU").doKtoregoSklada, 5);
  // From its own data (printing the whole set): the spouse's PIT-38 ORD-ZU.
  ASSERT_TRUE(UruchomOrdZUZFD(*OrdZu("PIT38", 2)));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), OrdZu("PIT38", 2));
  EXPECT_EQ(STAN().KtoSklada(), 1);
  // Through the open block of the form data, as printing reaches it.
  OrdZu("PIT39", 1)->Uruchom();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), OrdZu("PIT39", 1));
}

TEST_F(UruchomOrdZuTest, OtwarcieBudujeStroneIWypelniaJa) {
  ZestawWspolny();
  for (int i = 0; i < 9; ++i) Zeznanie("PIT37").TSub(7, 3 + i, "wiersz " + std::to_string(i + 1));
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Kowalska";
  auto okno = Okno();
  ASSERT_TRUE(UruchomOrdZU(0, 5));  // another form on screen
  okno->wywolania.clear();
  ASSERT_TRUE(UruchomOrdZU(0, 4));
  EXPECT_EQ(okno->wywolania, (Teksty{"usun", "ORD-ZU 1"}));
  Formularz* s = Strona();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(STRONY().Filosc(), 1);
  EXPECT_EQ(s->Pole(7)->tresc, "Kowalski");
  EXPECT_EQ(s->Pole(11)->tresc, "Kowalska");
  EXPECT_EQ(s->Pole(15)->tresc, "wiersz 1");
  EXPECT_EQ(s->Pole(23)->tresc, "wiersz 9");
  EXPECT_TRUE(s->Pole(11)->editable);
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormSzary, Kolor::rgb(217, 217, 217));
  // Printing asks nothing about empty positions of an ORD-ZU.
  ASSERT_TRUE(SRODOWISKOFORMULARZY().SprawdzFormularz);
  std::string nazwa = "bez zmian";
  std::vector<PozycjaSprawdzenia> lista;
  SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
  EXPECT_TRUE(lista.empty());
  EXPECT_EQ(nazwa, "bez zmian");

  // Line 4 left on the page: into PIT-37 position 7 sub-field 6 at once.
  s->Pole(18)->tresc = "poprawiona kwota";
  s->Zmiana(1, 18, false);
  EXPECT_EQ(Zeznanie("PIT37").Pole(7, 6), "poprawiona kwota");
  // A PESEL left in field 3 (PESEL chosen): the birth date in field 9 and in the data.
  s->Pole(1)->tresc = "1";
  s->Zmiana(1, 1, false);
  s->Pole(3)->tresc = "85030512345";
  s->Zmiana(1, 3, false);
  EXPECT_EQ(s->Pole(9)->tresc, "05031985");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "05031985");
  EXPECT_EQ(s->Pole(2)->typ, TypPola::Ukryty) << "the NIP field hidden";
}

TEST_F(UruchomOrdZuTest, JednaOsobaDrugiPodmiotZablokowany) {
  Zestaw(1, {{1, "PIT38"}});
  Cel("PIT38", 2);
  Okno();
  ASSERT_TRUE(UruchomOrdZU(0, 5));
  for (int n : {4, 5, 6, 11, 12, 13, 14}) EXPECT_FALSE(Strona()->Pole(n)->editable) << n;
  EXPECT_TRUE(Strona()->Pole(7)->editable);
}

TEST_F(UruchomOrdZuTest, BezOrdZuLubZestawuNicNieJestOtwierane) {
  // The set not yet initialised.
  auto okno = Okno();
  EXPECT_FALSE(UruchomOrdZU(0, 5));
  EXPECT_TRUE(okno->wywolania.empty());

  Zestaw(1, {{1, "PIT38"}, {1, "PIT39"}});
  Cel("PIT38", 2);
  // No ORD-ZU of PIT-39 in the set: no page is built.
  EXPECT_FALSE(UruchomOrdZU(0, 6));
  EXPECT_TRUE(okno->wywolania.empty());
  EXPECT_EQ(STRONY().Filosc(), 0);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
}

}  // namespace
}  // namespace qv::test
