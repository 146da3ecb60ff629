// The pages at work on a real return set: an edit reaches the data, the whole return is
// recomputed and copied back to every page; the correction switch and the identifier choice.
#include <gtest/gtest.h>

#include <tuple>

#include "SrodowiskoStronPit37.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "platform/core/Liczba.h"

namespace qv::test {
namespace {

Liczba N(const CPole& p) { return WartoscLiczbowa(p.trescwidoczna()); }

class ZmianyStron : public StronyPit37Test {};

TEST_F(ZmianyStron, KwotaNaStronie2ZmieniaZobowiazanieNaStronie4) {
  Otworz(1);
  // 50 000 zł of employment revenue without costs: tax 12 % less 3 600 = 2 400 zł.
  Wpisz(2, 19, "50000");
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(52)), Liczba(50000));
  EXPECT_EQ(N(*F(2).Pole(21)), Liczba(50000));  // income of row 1 (position 54)
  EXPECT_EQ(N(*F(3).Pole(46)), Liczba(2400));   // tax by the scale (134)
  EXPECT_EQ(N(*F(4).Pole(1)), Liczba(2400));    // tax due (141)
  EXPECT_EQ(N(*F(4).Pole(2)), Liczba(2400));    // to pay (142)
  EXPECT_EQ(F(4).Pole(3)->Pisz(), "0");         // no overpayment, its zero shown

  // The payer took 3 000 zł in advances (whole złoty, position 56): 600 zł overpaid.
  Wpisz(2, 23, "3000");
  EXPECT_EQ(N(*F(4).Pole(2)), Liczba(0));
  EXPECT_EQ(N(*F(4).Pole(3)), Liczba(600));
  EXPECT_EQ(N(*F(2).Pole(55)), Liczba(3000));  // total of column f (88)
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(ZmianyStron, ZeraPokazaneTylkoTamGdzieFormularzIchChce) {
  Otworz(1);
  // An empty return: its zero tax by the scale, tax to pay, overpayment, contributions and
  // refunds are written out, every other zero is left blank.
  for (auto [strona, pole, widac] : {std::tuple{3, 45, false}, {3, 46, true}, {4, 1, false}, {4, 2, true},
                                     {4, 3, true}, {4, 4, true}, {4, 5, false}, {4, 8, true}, {4, 9, true},
                                     {4, 10, false}}) {
    EXPECT_EQ(F(strona).Pole(pole)->Pisz().empty(), !widac) << "page " << strona << " slot " << pole;
  }
  // The PIT/D coupling ran with PIT-37 on screen: the spouse's data for it are locked.
  EXPECT_FALSE(F(4).Pole(21)->editable);
}

TEST_F(ZmianyStron, PrzychodPonadLimitUlgiPokazanyJakoLimit) {
  Otworz(1);
  Wpisz(2, 9, "90000");
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(42)), Liczba(90000));  // the entry stays
  EXPECT_EQ(N(*F(2).Pole(9)), Liczba::z("85528"));
  EXPECT_EQ(N(*F(2).Pole(17)), Liczba::z("85528"));  // position 50 counts the capped value
}

TEST_F(ZmianyStron, PoleNiezmienioneNicNiePrzelicza) {
  Otworz(1);
  Wpisz(2, 19, "1000");
  // The income field computed from it, overwritten on screen and left unchanged by the user:
  // the next change of 52 alone puts it right again, an unchanged 52 changes nothing.
  F(2).Pole(21)->tresc = "7";
  F(2).Pole(19)->poptresc = F(2).Pole(19)->tresc;
  F(2).Zmiana(2, 19, false);
  EXPECT_EQ(F(2).Pole(21)->tresc, "7");
  Wpisz(2, 19, "2000");
  EXPECT_EQ(N(*F(2).Pole(21)), Liczba(2000));
}

TEST_F(ZmianyStron, PrzelacznikKorekty) {
  Otworz(1);
  Formularz& f = F(1);
  EXPECT_EQ(f.Pole(11)->tresc, "1");
  EXPECT_FALSE(f.Pole(13)->editable);
  EXPECT_FALSE(f.Pole(14)->editable);

  Wpisz(1, 12, "1");  // "2. korektę zeznania"
  EXPECT_EQ(Pit37().Pole(7, 2), "1");
  EXPECT_TRUE(f.Pole(13)->editable);
  EXPECT_TRUE(f.Pole(14)->editable);
  EXPECT_EQ(f.Pole(11)->tresc, "0");

  // The purpose is a pair of radio boxes: the return itself is ticked again.
  Wpisz(1, 11, "1");
  EXPECT_EQ(f.Pole(12)->tresc, "0");
  EXPECT_FALSE(f.Pole(13)->editable);
  EXPECT_FALSE(f.Pole(14)->editable);
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(8, 1)), Liczba(0));
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(8, 2)), Liczba(0));
}

TEST_F(ZmianyStron, WyborPeselPokazujePolePesel) {
  Otworz(1);
  Formularz& f = F(1);
  EXPECT_EQ(f.Pole(2)->typ, TypPola::Nip);
  EXPECT_EQ(f.Pole(3)->typ, TypPola::Ukryty);
  Wpisz(1, 1, "1");
  EXPECT_EQ(f.Pole(2)->typ, TypPola::Ukryty);
  EXPECT_EQ(f.Pole(3)->typ, TypPola::Pesel);
}

TEST_F(ZmianyStron, WspolneZeznanieOtwieraPolaMalzonka) {
  Otworz(2);
  EXPECT_TRUE(F(1).Pole(33)->editable);
  EXPECT_TRUE(F(3).Pole(1)->editable);
  EXPECT_EQ(F(3).Pole(39)->sumator, 1);
  // The spouse's revenue in E.2 reaches the joint tax.
  Wpisz(3, 1, "40000");
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(89)), Liczba(40000));
  EXPECT_EQ(N(*F(3).Pole(3)), Liczba(40000));  // position 91
}

TEST_F(ZmianyStron, ZmianyStron3i5ZapisujaDane) {
  Otworz(1);
  Wpisz(3, 47, "Zwrot ulgi");
  EXPECT_EQ(Pit37().Pole(135), "Zwrot ulgi");
  Wpisz(5, 3, "600100200");
  EXPECT_EQ(Pit37().Pole(167), "600100200");
  Wpisz(4, 24, "NIEMCY");
  EXPECT_EQ(Pit37().Pole(163), "NIEMCY");
}

TEST_F(ZmianyStron, WymuszonaZmianaStrony2TylkoOznaczaStrone) {
  Otworz(1);
  BitmapaNagrywana bitmapa("oBitmap", {2100, 2950});
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  // As closing a summing sheet calls it: the first field taken without the change test, the
  // form recomputed, and page 2 only marked for redrawing: nothing is drawn now.
  F(2).Pole(1)->tresc = "1";
  F(2).przerysuj = false;
  ZmianaPit37_2(2, 1, true);
  EXPECT_EQ(Pit37().Pole(34), "1");
  EXPECT_TRUE(F(2).przerysuj);
  EXPECT_TRUE(bitmapa.plotno().log().empty());
  // An edit on the page redraws its changed fields at once.
  Wpisz(2, 1, "0");
  EXPECT_EQ(Pit37().Pole(34), "0");
  EXPECT_FALSE(bitmapa.plotno().log().empty());
  SRODOWISKOFORMULARZY().oBitmap = nullptr;
}

}  // namespace
}  // namespace qv::test
