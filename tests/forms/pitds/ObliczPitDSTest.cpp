// PIT/DS: each row's income or loss, the taxpayer's parts of a joint row, the totals of copy 1
// over the filer's copies, the identification shared with the set, and PIT-36 taking the
// totals into its row of special agricultural production.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "SrodowiskoPitDS.h"
#include "forms/attachments/pitds/oblicz/ObliczPitDS.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"

namespace qv::test {
namespace {

using Pary = std::initializer_list<std::pair<int, const char*>>;

TEST_F(PitDSTest, NumerDzialuDwieCyfryAlboPusty) {
  const struct {
    const char *wpisany, *zapisany;
  } przypadki[] = {{"5", "05"}, {"05", "05"}, {"85", "85"}, {" 7", "07"}, {"abc", ""}, {"0", ""}, {"-5", ""}, {"", ""}};
  ZestawDS(1);
  FormularzDane& ds = DS(1);
  for (const auto& p : przypadki) {
    Wpisz(ds, 9, p.wpisany, 2);
    Wpisz(ds, 16, p.wpisany, 3);
    EXPECT_EQ(ds.Pole(9, 2), p.zapisany) << p.wpisany;
    EXPECT_EQ(ds.Pole(16, 3), p.zapisany) << p.wpisany;
  }
}

// A row of B alone: revenue less costs, a loss with its sign; the totals take it as a loss.
TEST_F(PitDSTest, WierszBStrataISumy) {
  ZestawDS(1);
  FormularzDane& ds = DS(1);
  Wiersz(ds, 2, {"Brzozów 5", "pieczarki", "6", "200", "1000", "1500"});
  ds.Oblicz();
  EXPECT_EQ(ds.Pole(3), " 1");
  EXPECT_EQ(ds.Pole(9, 2), "06");
  EXPECT_EQ(ds.Pole(13, 2), "-500.00");
  EXPECT_EQ(ds.Pole(13, 1), "0.00");
  for (auto [p, t] : Pary{{25, "1000.00"}, {26, "1500.00"}, {27, "0.00"}, {28, "500.00"}}) EXPECT_EQ(ds.Pole(p), t);
  // Revenue equal to costs: an income of 0 and no loss.
  Wpisz(ds, 12, "1000", 2);
  EXPECT_EQ(OBLICZSUMYPITDS(*z, 1, "PIT36"), (std::array<Liczba, 4>{L("1000"), L("1000"), Liczba(), Liczba()}));
  EXPECT_EQ(ds.Pole(27), "0.00");
  EXPECT_EQ(ds.Pole(28), "0.00");
}

// A joint row of C: the taxpayer's parts follow the total or the share as each is left, are
// rounded to the grosz half up, and a part typed over stands until its total or share changes.
TEST_F(PitDSTest, WierszCUdzialPodatnika) {
  ZestawDS(1);
  FormularzDane& ds = DS(1);
  Wpisz(ds, 19, "10000", 2);
  EXPECT_EQ(ds.Pole(20, 2), "0.00");
  Wpisz(ds, 18, "25", 2);
  EXPECT_EQ(ds.Pole(20, 2), "2500.00");
  Wpisz(ds, 21, "4000", 2);
  EXPECT_EQ(ds.Pole(22, 2), "1000.00");
  EXPECT_EQ(ds.Pole(23, 2), "6000.00");
  EXPECT_EQ(ds.Pole(24, 2), "1500.00");
  // Another row's share leaves this one alone.
  Wpisz(ds, 18, "50", 1);
  EXPECT_EQ(ds.Pole(20, 2), "2500.00");

  Wpisz(ds, 20, "3000", 2);
  Wpisz(ds, 11, "10", 1);
  ds.Oblicz();
  EXPECT_EQ(ds.WSub(20, 2), L("3000"));
  EXPECT_EQ(ds.Pole(24, 2), "2000.00");
  // Only the taxpayer's parts count: 10 + 3000 revenue, 1000 costs.
  EXPECT_EQ(ds.Pole(25), "3010.00");
  EXPECT_EQ(ds.Pole(26), "1000.00");
  Wpisz(ds, 18, "33.33", 2);
  EXPECT_EQ(ds.Pole(20, 2), "3333.00");
  EXPECT_EQ(ds.Pole(22, 2), "1333.20");
  // 0.05 x 50 % = 0.025, half a grosz up.
  Wpisz(ds, 18, "50", 3);
  Wpisz(ds, 19, "0.05", 3);
  EXPECT_EQ(ds.Pole(20, 3), "0.03");
}

// Two copies under PIT-36 and one under PIT-36L: copy 1 sums its return's copies when it is
// computed, later copies show zeros in D, and the other return's copy is summed apart.
TEST_F(PitDSTest, KopieSumujaSieWKopii1OsobnoDlaKazdegoZeznania) {
  ZestawDS(2, 1);
  FormularzDane& k1 = DS(1);
  FormularzDane& k2 = DS(2);
  FormularzDane& l1 = DS(1, "PIT36L");
  Wiersz(k1, 1, {"A", "B", "1", "10", "100", "30"});
  Wiersz(k2, 3, {"A", "B", "2", "10", "50", "40"});
  Wiersz(l1, 1, {"A", "B", "3", "10", "7", "9"});
  k2.Oblicz();
  l1.Oblicz();
  // Editing a later copy leaves copy 1 as it was until copy 1 is computed.
  EXPECT_EQ(k1.Pole(25), "");
  k1.Oblicz();
  for (auto [p, t] : Pary{{25, "150.00"}, {26, "70.00"}, {27, "80.00"}, {28, "0.00"}}) {
    EXPECT_EQ(k1.Pole(p), t) << p;
    EXPECT_EQ(k2.Pole(p), "0.00") << p;
  }
  EXPECT_EQ(k2.Pole(3), " 2");
  for (auto [p, t] : Pary{{25, "7.00"}, {26, "9.00"}, {27, "0.00"}, {28, "2.00"}}) EXPECT_EQ(l1.Pole(p), t) << p;
  EXPECT_EQ(OFERTA<OfertaPitDS>("PITDS").Sumy(*z, 2, "PIT36"), (std::array<Liczba, 4>{}));
}

// The whole return: two copies of the taxpayer's feed PIT-36's row 4 of E.1 (positions 93 to
// 96, not editable while the copies exist). Copy 1: greenhouse 120 000 - 70 000; copy 2: a
// joint poultry farm, half of 40 000 and of 30 000, and an apiary at a loss of 1 000 - 6 000.
// 120 000 + 20 000 + 1 000 = 141 000 revenue, 70 000 + 15 000 + 6 000 = 91 000 costs, 50 000
// income, which is the whole base: 50 000 x 12 % - 3 600 = 2 400.
TEST_F(PitDSTest, DwieKopieZasilajaPit36) {
  ZestawDS(2);
  FormularzDane& k1 = DS(1);
  FormularzDane& k2 = DS(2);
  Wiersz(k1, 1, {"Brzozów 5", "pomidory", "02", "1200", "120000", "70000"});
  WierszC(k2, 1, {"Brzozów 7", "kurczęta", "51", "5000", "40000", "30000"}, "50");
  Wiersz(k2, 3, {"Brzozów 9", "miód", "81", "40", "1000", "6000"});
  k2.Oblicz();
  EXPECT_EQ(k2.Pole(24, 1), "5000.00");
  EXPECT_EQ(k2.Pole(13, 3), "-5000.00");
  z->ObliczWszystko();
  FormularzDane& p = Pit36();
  EXPECT_EQ(p.Pole(93), "141000.00");
  EXPECT_EQ(p.Pole(94), "91000.00");
  EXPECT_EQ(p.Pole(95), "50000.00");
  EXPECT_EQ(p.W(96), Liczba());
  EXPECT_EQ(p.W(295), L("50000"));
  EXPECT_EQ(p.W(296), L("2400"));
  EXPECT_EQ(k1.Pole(27), "50000.00");
}

// The identification: an edit goes into the set, any other run takes the set's; the NIP is
// checked after its edit; expert mode computes nothing but keeps the identification in step.
TEST_F(PitDSTest, IdentyfikacjaNIPITrybEksperta) {
  ZestawDS(2);
  FormularzDane& k1 = DS(1);
  FormularzDane& k2 = DS(2);
  // As the launcher does before the first edit: the copy takes the set's data.
  k1.Oblicz();
  Wpisz(k1, 4, "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  k2.Oblicz();
  EXPECT_EQ(k2.Pole(4), "Nowak");
  EXPECT_EQ(k2.Pole(6), "15031980");

  const std::size_t przed = komunikaty->wpisy().size();
  Wpisz(k1, 1, "5260250274");
  EXPECT_EQ(komunikaty->wpisy().size(), przed);
  Wpisz(k1, 1, "5260250275");
  EXPECT_GT(komunikaty->wpisy().size(), przed);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "5260250275");

  Wiersz(k1, 1, {"A", "B", "1", "10", "100", "30"});
  ObliczFormularzDanePitDS(k1, 11, 1, false);
  EXPECT_EQ(k1.Pole(13, 1), "0.00");
  k1.T(5, "Janusz");
  ObliczFormularzDanePitDS(k1, 5, 1, false);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Imie), "Janusz");
}

}  // namespace
}  // namespace qv::test
