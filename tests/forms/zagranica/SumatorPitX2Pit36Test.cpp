// The lump-sum tax on revenue abroad and its credit on the program's own PIT-36 (page 8,
// positions 423 to 426), with every module installed from the program's module table: the
// sheet opens from the page fields with Enter, takes the amounts typed with the keyboard, and
// closing it recomputes the return, which brings the tax less the credit to whole złoty in
// 427 / 428. The cases are worked out by hand.
#include <gtest/gtest.h>

#include "SrodowiskoZagranica.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"

namespace qv::test {
namespace {

class PitX2Pit36Test : public ZagranicaTest {};

TEST_F(PitX2Pit36Test, KolumnyPodatnikaIMalzonkaNaStronie8) {
  OtworzPit36Programu(2);

  // The taxpayer's tax (423, page 8 field 10).
  Sumator& a = OtworzArkusz(10, 8);
  EXPECT_EQ(a.TypSum, 99);
  EXPECT_EQ(a.aktPole, 1);
  Wpisz(1, "1000");  // pkt 1-3: 190.00
  Wpisz(2, "500");   // pkt 4-5: 95.00
  Wpisz(3, "700");   // the limited part: its limit 133.00, 300.00 of it without a limit
  Wpisz(5, "200");   // the tax paid abroad on it: credited up to the limit
  EXPECT_EQ(a.Pole(4)->trescwidoczna(), "133.00");
  EXPECT_EQ(a.Pole(9)->trescwidoczna(), "300.00");
  EXPECT_EQ(Dane().Pole(423), "285.00");
  EXPECT_EQ(Dane().Pole(425), "133.00");
  EXPECT_EQ(Dane().Pole(424), "");
  Zamknij();
  EXPECT_EQ(Arkusz(), nullptr);
  EXPECT_EQ(Dane().W(427), Liczba::z("152"));
  EXPECT_EQ(F(8).Pole(10)->tresc, "285.00");
  EXPECT_EQ(F(8).Pole(12)->tresc, "133.00");

  // The spouse's credit (426, field 13): the spouse's position, the cursor in the tax paid
  // abroad; the taxpayer's inputs are not shown.
  Sumator& b = OtworzArkusz(13, 8);
  EXPECT_EQ(b.aktPole, 5);
  EXPECT_EQ(b.Pole(1)->tresc, "");
  Wpisz(1, "400.01");  // 76.0019, up to full grosze: 76.01
  Wpisz(3, "400");     // limit 76.00
  Wpisz(5, "50");
  Zamknij();
  EXPECT_EQ(Dane().Pole(424), "76.01");
  EXPECT_EQ(Dane().Pole(426), "50.00");
  // All of it interest: 76.01 - 50 = 26.01 stays in grosze.
  EXPECT_EQ(Dane().W(428), Liczba::z("26.01"));
  EXPECT_EQ(Dane().Pole(423), "285.00");
  EXPECT_EQ(Dane().Pole(425), "133.00");
  // The inputs are kept behind the position and come back when the sheet opens again.
  EXPECT_EQ(Dane().Pole(423, 4), "700.00");
  Sumator& c = OtworzArkusz(12, 8);
  EXPECT_EQ(c.aktPole, 5);
  EXPECT_EQ(c.Pole(1)->trescwidoczna(), "1000.00");
  EXPECT_EQ(c.Pole(5)->trescwidoczna(), "200.00");
  Zamknij();
  for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
}

TEST_F(PitX2Pit36Test, JednaOsoba) {
  OtworzPit36Programu(1);
  OtworzArkusz(12, 8);
  Wpisz(1, "1000");
  Wpisz(3, "1000");
  Wpisz(5, "250");  // more than the limit of 190.00
  Zamknij();
  EXPECT_EQ(Dane().Pole(423), "190.00");
  EXPECT_EQ(Dane().Pole(425), "190.00");
  EXPECT_EQ(Dane().W(427), Liczba());
  // The spouse's column is not in use: its fields open nothing.
  EXPECT_EQ(F(8).Pole(11)->sumator, 0);
}

}  // namespace
}  // namespace qv::test
