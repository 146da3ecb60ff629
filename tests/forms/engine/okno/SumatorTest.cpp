// Summing sheets: the sheet's geometry and drawing, the routing, and the open-fill-close
// cycle in each of the four ways of closing.
#include <gtest/gtest.h>

#include "Srodowisko.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/BladWykonania.h"

namespace qv {
namespace {

using namespace klawisz;

TEST(Sumator, PolozenieIRozmiar) {
  test::Srodowisko s;
  SRODOWISKOFORMULARZY().FormSkala = 1;
  Sumator a(1, 2100, 2950, 800, 1123, 1930, 100, 3, 0, 400, 240);
  EXPECT_NEAR(a.XX, 1700 * 800.0 / 2100, 1e-9);  // pushed back inside on the right
  Sumator b(2, 2100, 2950, 800, 1123, -50, 2900, 3);
  EXPECT_NEAR(b.wXX, (950 + 700) * 800.0 / 2100, 1e-9);  // computed size
  EXPECT_NEAR(b.wYY, (60 * 4 + 30) * 1123.0 / 2950, 1e-9);
  EXPECT_NEAR(b.YY, (2950 - 270) * 1123.0 / 2950, 1e-9);  // lowered to end at the top
  EXPECT_NEAR(b.XX, 0, 1e-9);                             // left of the page: pushed back in
  Sumator d(1, 2100, 2950, 800, 1123, 100, -40, 3);
  EXPECT_NEAR(d.YY, 0, 1e-9);  // below the page: raised to its lower edge
  SRODOWISKOFORMULARZY().FormSkala = 1.5;
  Sumator c(1, 2100, 2950, 800, 1123, 0, 0, 2, 100, 0, 100);
  EXPECT_NEAR(c.wYY, 100 * 1123.0 / 2950 * 1.5, 1e-9);  // a given height unchanged by addYY
  EXPECT_NEAR(c.wX, 1200, 1e-9);
  EXPECT_EQ(c.ilPole(), 2);
  EXPECT_TRUE(c.JestSum);
  EXPECT_EQ(c.nr, -1);
  c.UstawPole(1, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "5", TypPola::Kwota));
  c.destroy();
  EXPECT_EQ(c.Pole(1), nullptr);
  Sumator pusty(0, 2100, 2950, 800, 1123, 0, 0, 3);
  EXPECT_EQ(pusty.ilPole(), 0);
}

TEST(Sumator, RysowanieWedlugTypuFormularza) {
  test::Srodowisko s;
  SRODOWISKOFORMULARZY().FormSzary = Kolor::rgb(217, 217, 217);
  auto tekst = [&](int typ, int rodzaj, int linii) {
    STAN().UstawTypFormularza(typ);
    Sumator a(1, 2100, 2950, 800, 1123, 0, 0, linii);
    a.TypSum = rodzaj;
    PlotnoNagrywane p;
    a.oPSForm = &p;
    UKLADSUMATORA().Wyczysc();
    UKLADSUMATORA().sumatornazwy[0] = "Kol";
    RysujSumator(a);
    return p.tekstLogu();
  };
  EXPECT_NE(tekst(1, 7, 2).find("Małżonek"), std::string::npos);
  EXPECT_EQ(tekst(1, 7, 3).find("Małżonek"), std::string::npos);
  EXPECT_NE(tekst(1, 1, 2).find("sekcje E i I"), std::string::npos);   // large layout with notes
  EXPECT_EQ(tekst(1, 3, 2).find("sekcje E i I"), std::string::npos);   // small layout
  EXPECT_NE(tekst(2, 4, 2).find("Kol"), std::string::npos);            // PIT-37: small layout
  EXPECT_EQ(tekst(9, 4, 2).find("Kol"), std::string::npos);            // no layout: fill only
}

TEST(Sumator, KolejnoscTrasowania) {
  test::Srodowisko s;
  auto& r = RejestrSumatorow::Instancja();
  int zrobione = 0;
  FunkcjeSumatora zagraniczny;
  zagraniczny.zrob = [&](int, int, int) {
    ++zrobione;
    return std::shared_ptr<Sumator>();
  };
  r.Zarejestruj(KluczSumatora::Rodzaj(97), zagraniczny);
  EXPECT_THROW(r.Zarejestruj(KluczSumatora::Typ(9), zagraniczny), BladWykonania);
  STAN().UstawTypFormularza(9);  // a form type without sheets: the kind is tested first
  EXPECT_EQ(ZROBSUMATOR(97, 1, 1), nullptr);
  EXPECT_EQ(zrobione, 1);
  EXPECT_EQ(r.Znajdz(5, 9), nullptr);
  EXPECT_NE(r.Znajdz(5, 2), nullptr);
  EXPECT_EQ(r.Znajdz(97, 2), r.Znajdz(97, 9));
  // Every opening starts from empty layout tables.
  UKLADSUMATORA().sumatornazwy[0] = "stare";
  ZROBSUMATOR(97, 1, 1);
  EXPECT_FALSE(UKLADSUMATORA().sumatornazwy[0]);
  r.Wyrejestruj(KluczSumatora::Rodzaj(97));
}

class SumatorCyklTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::UruchomTestowy(0));
    Zaznacz(s.F(1), 3, 1);
  }
  // Opens the sheet over page 1 field 3 with Enter and types the three lines.
  Sumator& OtworzIWypelnij(const char* a, const char* b, const char* c) {
    OKNO().Klawisz(Enter);
    EXPECT_TRUE(s.F(1).AktSum);
    auto* arkusz = dynamic_cast<Sumator*>(s.F(1).FormSum);
    EXPECT_NE(arkusz, nullptr);
    EXPECT_EQ(STRONY().FSum(), arkusz);
    EXPECT_EQ(arkusz->aktPole, 1);
    for (const char* t : {a, b}) {
      for (char ch : std::string(t)) OKNO().Klawisz(ch);
      OKNO().Klawisz(Tab);
    }
    for (char ch : std::string(c)) OKNO().Klawisz(ch);
    return *arkusz;
  }
  void SprawdzZamkniety(const char* suma) {
    EXPECT_FALSE(s.F(1).AktSum);
    EXPECT_EQ(s.P(1, 3).tresc, suma);
    EXPECT_EQ(s.dane().Pole(3), suma);
  }
  test::Srodowisko s;
};

TEST_F(SumatorCyklTest, EscZamykaIWartosciWracaja) {
  Sumator& a = OtworzIWypelnij("10", "20.5", "1");
  EXPECT_EQ(a.Pole(2)->tresc, "20.50");
  OKNO().Klawisz(Esc);
  SprawdzZamkniety("31.50");
  EXPECT_EQ(s.F(1).aktPole, 3);  // the main field selected again
  EXPECT_EQ(s.dane().Pole(6), "31.50");
  // Reopening builds a new sheet from the data: the lines come back.
  OKNO().Klawisz(Enter);
  auto* b = dynamic_cast<Sumator*>(s.F(1).FormSum);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Pole(1)->tresc, "10.00");
  EXPECT_EQ(b->Pole(3)->tresc, "1.00");
}

TEST_F(SumatorCyklTest, ZamkniecieZaOstatniaLinia) {
  OtworzIWypelnij("1", "2", "3");
  OKNO().Klawisz(Tab);
  SprawdzZamkniety("6.00");
}

TEST_F(SumatorCyklTest, KlikPozaArkuszem) {
  OtworzIWypelnij("4", "4", "4");
  OKNO().LewyKlik(1, {5, 400});
  SprawdzZamkniety("12.00");
}

TEST_F(SumatorCyklTest, MyszOtwieraIWybieraLinieArkusza) {
  Odznacz(s.F(1), 3, 1);
  s.czas += 1;
  // One click selects the field only: the sheet would lie under the next click.
  OKNO().LewyKlik(1, s.Srodek(1, 3));
  EXPECT_FALSE(s.F(1).AktSum);
  EXPECT_EQ(s.F(1).aktPole, 3);
  s.czas += 1;
  OKNO().LewyKlik(1, s.Srodek(1, 3));
  EXPECT_FALSE(s.F(1).AktSum);
  // A double click opens it.
  s.czas += 0.1;
  OKNO().LewyKlik(1, s.Srodek(1, 3));
  ASSERT_TRUE(s.F(1).AktSum);
  auto& a = *dynamic_cast<Sumator*>(s.F(1).FormSum);
  EXPECT_EQ(a.aktPole, 1);
  EXPECT_EQ(s.P(1, 3).poptresc, "");  // the main field was left, not entered
  // A click on line 3 of the sheet: the window position goes through the main page's view
  // and the sheet's place on it.
  const Formularz& g = s.F(1);
  const CPole& linia = *a.Pole(3);
  const double sg = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  const Punkt p{(linia._pos.x + 20) * a.wX / a.pX + a.XX - g.X + 1,
                (linia._pos.y + 20) * a.wY / a.pY + a.YY - g.Y + 1 + sg};
  s.czas += 1;
  OKNO().LewyKlik(1, p);
  EXPECT_EQ(a.aktPole, 3);
  for (char ch : std::string("9")) OKNO().Klawisz(ch);
  s.czas += 1;
  OKNO().LewyKlik(1, {p.x, p.y + 60 * a.wY / a.pY});
  EXPECT_EQ(a.aktPole, 2);
  for (char ch : std::string("10000")) OKNO().Klawisz(ch);
  s.czas += 1;
  OKNO().LewyKlik(1, p);
  // A line clicked when it holds an amount: the amount is taken whole, so what is typed
  // replaces it instead of joining it at the caret.
  s.czas += 1;
  OKNO().LewyKlik(1, {p.x, p.y + 60 * a.wY / a.pY});
  ASSERT_EQ(a.aktPole, 2);
  EXPECT_TRUE(a.calaTresc);
  for (char ch : std::string("8000")) OKNO().Klawisz(ch);
  EXPECT_EQ(a.Pole(2)->tresc, "8000");
  OKNO().Klawisz(Esc);
  SprawdzZamkniety("8009.00");
}

TEST_F(SumatorCyklTest, UtrataFocusuZachowujeZawartosc) {
  OtworzIWypelnij("7", "", "");
  s.zakladki->UstawAktywna(2);
  SprawdzZamkniety("7.00");
  EXPECT_EQ(s.F(1).aktPole, 0);  // no field of the main page selected anew
}

// A key typed for a field with a sheet opens nothing (the keys after it would land in a sheet
// the user never opened) and says where the amount goes; Enter opens it.
TEST_F(SumatorCyklTest, CyfraNieOtwieraArkusza) {
  OKNO().Klawisz('5');
  EXPECT_FALSE(s.F(1).AktSum);
  EXPECT_EQ(s.P(1, 3).tresc, "");
  ASSERT_FALSE(s.komunikaty->wpisy().empty());
  EXPECT_EQ(s.komunikaty->wpisy().back().tekst, kTekstArkusza);
  OKNO().Klawisz(Enter);
  ASSERT_TRUE(s.F(1).AktSum);
  // While the sheet is open the main page's keys go to it.
  OKNO().Klawisz('8');
  EXPECT_EQ(s.F(1).FormSum->Pole(1)->tresc, "8");
  EXPECT_EQ(s.P(1, 3).tresc, "");
}

TEST_F(SumatorCyklTest, OdrzuconaLiniaNieZamykaArkusza) {
  OtworzIWypelnij("1", "2", "3");
  s.F(1).FormSum->Pole(3)->tresc = "5";
  s.F(1).FormSum->Pole(3)->zakres = Liczba(2);
  OKNO().Klawisz(Esc);
  EXPECT_TRUE(s.F(1).AktSum);
  EXPECT_EQ(s.dane().Pole(3), "");
}

}  // namespace
}  // namespace qv
