// The pages at work on a real return set: an edit reaches the data, the whole return is
// recomputed and copied back to every page; the fields the calculation opens and closes, the
// limit shown in place of an entry, and the contributions hook of page 4.
#include <gtest/gtest.h>

#include "SrodowiskoStronPit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "platform/core/Liczba.h"

namespace qv::test {
namespace {

Liczba N(const CPole& p) { return WartoscLiczbowa(p.trescwidoczna()); }

class ZmianyStron : public StronyPit36Test {};

TEST_F(ZmianyStron, KwotaNaStronie3ZmieniaPodatekIZobowiazanie) {
  Otworz(1);
  // 100 000 zł of employment revenue without costs: 12 % of it less 3 600 = 8 400 zł.
  Wpisz(3, 1, "100000");
  EXPECT_EQ(WartoscLiczbowa(Pit36().Pole(77)), Liczba(100000));
  EXPECT_EQ(N(*F(3).Pole(3)), Liczba(100000));   // income of row 1 (79)
  EXPECT_EQ(N(*F(3).Pole(61)), Liczba(100000));  // total income (137)
  EXPECT_EQ(N(*F(6).Pole(23)), Liczba(100000));  // tax base (292)
  EXPECT_EQ(N(*F(6).Pole(27)), Liczba(8400));    // tax by the scale (296)
  EXPECT_EQ(N(*F(7).Pole(1)), Liczba(8400));     // tax (301)
  EXPECT_EQ(N(*F(7).Pole(6)), Liczba(8400));     // tax due (306)
  EXPECT_EQ(N(*F(7).Pole(8)), Liczba(8400));     // to pay over the advances (308)
  EXPECT_EQ(N(*F(8).Pole(20)), Liczba(8400));    // tax to pay (433)

  // The payer took 9 000 zł in advances (whole złoty, 81): 600 zł overpaid.
  Wpisz(3, 5, "9000");
  EXPECT_EQ(N(*F(7).Pole(7)), Liczba(9000));  // advances due (307)
  EXPECT_EQ(N(*F(7).Pole(8)), Liczba(0));
  EXPECT_EQ(N(*F(7).Pole(9)), Liczba(600));   // advances over the tax (309)
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(ZmianyStron, WspolnieKwotaMalzonkaNaStronie4) {
  Otworz(2);
  // The spouse's row 5 (activity performed personally) on page 4: joint 200 000 zł of income,
  // half of it taxed and doubled: 16 800 zł.
  Wpisz(3, 1, "100000");
  Wpisz(4, 6, "100000");
  EXPECT_EQ(WartoscLiczbowa(Pit36().Pole(160)), Liczba(100000));
  EXPECT_EQ(N(*F(4).Pole(45)), Liczba(100000));  // the spouse's total income (199)
  EXPECT_EQ(N(*F(6).Pole(23)), Liczba(200000));
  EXPECT_EQ(N(*F(6).Pole(27)), Liczba(16800));
  EXPECT_EQ(N(*F(7).Pole(6)), Liczba(16800));
}

TEST_F(ZmianyStron, RokZwolnieniaOtwieraKwadrat38) {
  Otworz(1);
  EXPECT_FALSE(F(2).Pole(23)->editable);
  Wpisz(2, 3, "1");  // box 38
  EXPECT_TRUE(F(2).Pole(23)->editable);
  Wpisz(2, 23, "2022");
  EXPECT_EQ(Pit36().Pole(58), "2022");
  Wpisz(2, 3, "0");
  EXPECT_FALSE(F(2).Pole(23)->editable);
  EXPECT_TRUE(F(2).Pole(23)->trescwidoczna().empty());
}

TEST_F(ZmianyStron, PrzychodPonadLimitPokazanyJakoLimit) {
  Otworz(1);
  Wpisz(2, 33, "90000");
  EXPECT_EQ(WartoscLiczbowa(Pit36().Pole(67)), Liczba(90000));  // the entry stays
  EXPECT_EQ(N(*F(2).Pole(33)), Liczba(85528));
  Wpisz(2, 35, "1000");
  EXPECT_EQ(N(*F(2).Pole(35)), Liczba(0));  // 69 has nothing left of the limit
}

TEST_F(ZmianyStron, SkladkiBezArkuszyPokazujaSumeTrzechLinii) {
  Otworz(1);
  FormularzDane& fd = Pit36();
  fd.PSub(208, 2, Liczba(100));
  fd.PSub(208, 3, Liczba::z("20.5"));
  fd.PSub(208, 4, Liczba(3));
  Formularz& f4 = F(4);
  f4.NaZmianePola(4, 0, 54);  // the field being left: nothing
  EXPECT_NE(f4.Pole(54)->tresc, "123.50");
  f4.NaZmianePola(4, 54, 0);
  EXPECT_EQ(f4.Pole(54)->tresc, "123.50");
  f4.NaZmianePola(4, 52, 0);  // 206 is no contributions field
  EXPECT_TRUE(f4.Pole(52)->tresc.empty());
}

TEST_F(ZmianyStron, SkladkiZArkuszamiZostajaJakSa) {
  Otworz(1, true);
  Pit36().PSub(208, 2, Liczba(100));
  Formularz& f4 = F(4);
  const std::string przed = f4.Pole(54)->tresc;
  f4.NaZmianePola(4, 54, 0);
  EXPECT_EQ(f4.Pole(54)->tresc, przed);
}

}  // namespace
}  // namespace qv::test
