/*
 * Checks how a form page sets up its size and offsets, how amounts pass through its accessors,
 * when the over-limit notice appears and when field correction runs. Fields sit in slots numbered
 * from 1, and results are read back from their texts or from the recorded notices, which add up
 * within a test.
 */
#include "forms/engine/strona/Formularz.h"

#include "Pomocnicze.h"
#include "platform/core/BladWykonania.h"

namespace qv::test {
namespace {

using namespace qv::literaly;

class FormularzTest : public StronaTest {};

TEST_F(FormularzTest, BudowaUstalaRozmiaryIPrzesuniecie) {
  SRODOWISKOFORMULARZY().FormSkala = 1.2;
  const double S = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  Formularz waska(3, 2100, 2950, 800, 1123, 700 + 2 + S);
  EXPECT_DOUBLE_EQ(waska.wX, 960);
  EXPECT_DOUBLE_EQ(waska.wY, 1123 * 1.2);
  // 165 * 800 / 2100 = 62.857: the offset follows the unscaled width, not the 960 in wX.
  EXPECT_NEAR(waska.X, 62.857, 0.001);  // the 165-unit left margin scrolled away
  EXPECT_DOUBLE_EQ(waska.Y, 2950);
  EXPECT_EQ(waska.ilPole(), 3);
  EXPECT_EQ(waska.nrglowny, -1);
  EXPECT_FALSE(waska.JestSum);
  // 800 units remain inside the window, enough for the unscaled width, so X stays 0 although the
  // scaled page is wider.
  Formularz szeroka(0, 2100, 2950, 800, 1123, 800 + 2 + S);
  EXPECT_DOUBLE_EQ(szeroka.X, 0);
  EXPECT_EQ(szeroka.ilPole(), 0);
  szeroka.Sprawdz().MakeAllEditable();  // nothing to do on a page without fields
}

TEST_F(FormularzTest, AkcesoryWartosciIOgraniczen) {
  auto f = StronaEkranowa(2);
  f->UstawPole(1, Pole({0, 0}, {100, 40}, "1500.00", TypPola::Kwota, -1));
  f->UstawPole(2, Pole({0, 0}, {100, 40}, "", TypPola::Kwota, -1));
  f->Pole(1)->ograniczenie = "1000.00";
  // w caps 1500 at the field's limit of 1000; WNOgr ignores the limit.
  EXPECT_EQ(f->w(1), 1000_d);
  EXPECT_EQ(f->WNOgr(1), 1500_d);
  f->nzero(2, -5_d);
  EXPECT_EQ(f->Pole(2)->tresc, "0.00");
  f->p(2, -5_d);
  EXPECT_EQ(f->Pole(2)->tresc, "-5.00");
  f->ogr(2, -5_d);
  EXPECT_EQ(f->Pole(2)->ograniczenie, "0.00");
  f->p(2, 12.345_d);
  EXPECT_EQ(f->Pole(2)->tresc, "12.35");
  EXPECT_THROW(f->w(3), BladWykonania);
}

TEST_F(FormularzTest, OgrinfoPorownujeZGranicaZaokraglonaDoGroszy) {
  auto f = StronaEkranowa(1);
  f->UstawPole(1, Pole({0, 0}, {100, 40}, "100.003", TypPola::Kwota, -1));
  // The limit rounds to 100.00, so 100.003 exceeds it; against the raw 100.004 no notice would
  // appear.
  f->ogrinfo(1, 100.004_d, "Limit przekroczony");
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst,
            "Limit przekroczony\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
  f->Pole(1)->tresc = "100.00";
  f->ogrinfo(1, 100.004_d, "Limit przekroczony");
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  f->Pole(1)->tresc = "200";
  f->ogrinfo(1, 100.004_d, "Limit przekroczony");
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
}

TEST_F(FormularzTest, SprawdzPoprawiaPolaChybaZeCzekaPoleDoPonownegoWyboru) {
  auto f = StronaEkranowa(3);
  f->UstawPole(1, Pole({0, 0}, {100, 40}, "12.5", TypPola::Kwota, -1));
  f->UstawPole(3, Pole({0, 0}, {100, 40}, "31042025", TypPola::DataDzienna));
  f->Pole(1)->editable = false;
  // A nonzero aktPoleP holds back correction of the whole page, field 1 included.
  f->aktPoleP = 3;
  f->Sprawdz();
  EXPECT_EQ(f->Pole(1)->tresc, "12.5");
  EXPECT_EQ(f->Pole(3)->tresc, "31042025");
  f->aktPoleP = 0;
  f->Sprawdz();
  EXPECT_EQ(f->Pole(1)->tresc, "12.50");
  // April has 30 days, so day 31 is lowered to 30.
  EXPECT_EQ(f->Pole(3)->tresc, "30042025");
  f->MakeAllEditable();
  EXPECT_TRUE(f->Pole(1)->editable);
}

}  // namespace
}  // namespace qv::test
