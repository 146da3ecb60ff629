// The lump-sum rates of a booking year, their two numberings and their text, on a ROK table
// the tests build.

#include "lib/accounting/StawkiRyczaltu.h"

#include <gtest/gtest.h>

#include "lib/accounting/RozliczenieKwartalne.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Liczba;
using qv::Wartosc;
using namespace qv::literaly;

// Rate and sum fields alternate, slot by slot. The test of the year's structure relies on this
// order: index 0 is STAWKAR1, 1 is SUMAR1 and 17 is SUMAR9.
std::vector<qv::OpisPola> polaRoku() {
  std::vector<qv::OpisPola> p = {N("ROK_KS", 4)};
  for (int i = 1; i <= 9; ++i) {
    p.push_back(N("STAWKAR" + std::to_string(i), 5, 2));
    p.push_back(N("SUMAR" + std::to_string(i), 14, 2));
  }
  return p;
}

// Element i goes to field STAWKAR(i + 1). Slots not given stay empty, and the table has fields for
// nine at most.
Wiersz rokStawek(int rok, std::vector<Liczba> stawki) {
  Wiersz w = {{"ROK_KS", Wartosc(rok)}};
  for (std::size_t i = 0; i < stawki.size(); ++i) w["STAWKAR" + std::to_string(i + 1)] = Wartosc(stawki[i]);
  return w;
}

// Listed by slot: 12 % is slot 5 and 8.5 % is slot 7, which the numbering tests below count on.
const std::vector<Liczba> kStawki2025 = {17, 15, 14, 12.5_d, 12, 10, 8.5_d, 5.5_d, 3};

class StawkiRyczaltuTest : public FirmaKsiegowa {
 protected:
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    // The years differ in their first rate, 20 against 17, so a result shows which row was read.
    Tabela(rok() / "ROK.dbf", polaRoku(), {rokStawek(2024, {20, 17, 15, 14, 12, 10, 8.5_d, 5.5_d, 3}), rokStawek(2025, kStawki2025)});
  }
};

TEST_F(StawkiRyczaltuTest, StawkiTylkoDlaRyczaltuLubNajmuPrywatnego) {
  // The list starts with two values to show that it is overwritten with nine zeros even when no
  // rates are read.
  ListaStawek l = {1, 2};
  EXPECT_EQ(0, POBIERZSTAWKI(l)) << "Ryczalt is false until the host sets it";
  EXPECT_EQ(ListaStawek(9, Liczba()), l);

  // Either switch is enough: the private rental one here, or the host's Ryczalt below.
  firma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = true;
  EXPECT_EQ(9, POBIERZSTAWKI(l));
  EXPECT_EQ(kStawki2025, l);
  firma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = false;

  Host().Ryczalt = true;
  EXPECT_EQ(9, POBIERZSTAWKI(l, "", 2024));
  EXPECT_EQ(Liczba(20), l[0]);
  EXPECT_EQ(0, POBIERZSTAWKI(l, "", 2023)) << "a year without a row";
  EXPECT_EQ(ListaStawek(9, Liczba()), l);
}

TEST_F(StawkiRyczaltuTest, StawkaZeroNieJestLiczonaAInnaTabelaPrzezKontekst) {
  Host().Ryczalt = true;
  auto stawki = kStawki2025;
  // The return value counts rates other than zero, 8 here, while the list keeps all nine places.
  stawki[8] = Liczba();
  Tabela(rok() / "ROK.dbf", polaRoku(), {rokStawek(2025, stawki)});
  ListaStawek l;
  EXPECT_EQ(8, POBIERZSTAWKI(l));
  EXPECT_EQ(9u, l.size());

  // A name other than exactly "ROK" opens that table of the year's folder and reads its
  // current record; a name that is no table name opens nothing.
  Tabela(rok() / "KURS.dbf", polaRoku(), {rokStawek(1999, {3, 2})});
  EXPECT_EQ(2, POBIERZSTAWKI(l, "KURS"));
  EXPECT_EQ(Liczba(3), l[0]);
  EXPECT_EQ(0, POBIERZSTAWKI(l, "../2025/ROK"));
  EXPECT_EQ(0, qv::WYBRANYOBSZAR()) << "nothing stays open";
}

TEST_F(StawkiRyczaltuTest, NumeracjeStawek) {
  struct Przypadek {
    int zapisany, pozycja;
  };
  // Stored 5 has no rate, so stored 6 to 10 move down to places 5 to 9, and 5 itself goes to place
  // 10, as do values outside 1 to 10.
  for (auto [z, p] : {Przypadek{-1, 10}, {0, 10}, {1, 1}, {4, 4}, {5, 10}, {6, 5}, {10, 9}, {11, 10}})
    EXPECT_EQ(p, STAWKARYCZALTUBAZADOCOMBO(z)) << z;
  // The way back adds 1 from place 5 on, except that 10 returns to 5. Values outside the list are
  // not checked: -2 stays -2 and 11 becomes 12.
  for (auto [p, z] : {Przypadek{0, 0}, {-2, -2}, {4, 4}, {5, 6}, {9, 10}, {10, 5}, {11, 12}})
    EXPECT_EQ(z, STAWKARYCZALTUCOMBODOBAZA(p)) << p;
  // Only stored 1 to 10 survive the round trip; 0 would go to place 10 and come back as 5.
  for (int z = 1; z <= 10; ++z) EXPECT_EQ(z, STAWKARYCZALTUCOMBODOBAZA(STAWKARYCZALTUBAZADOCOMBO(z)));
}

TEST_F(StawkiRyczaltuTest, TekstIPozycjaStawki) {
  Host().Ryczalt = true;
  ListaStawek l;
  EXPECT_EQ("12.0%", STAWKARYCZALTUFORMATUJ(6, &l)) << "stored 6 is list place 5";
  EXPECT_EQ(kStawki2025, l) << "the caller's list keeps what was read";
  // Stored 8 is place 7, which holds 8.5.
  EXPECT_EQ("8.5%", STAWKARYCZALTUFORMATUJ(8, &l));
  // All three map to place 10, beyond the nine rates, and so have no text.
  for (int z : {5, 0, 11}) EXPECT_EQ("", STAWKARYCZALTUFORMATUJ(z)) << z;

  EXPECT_EQ(7, OKRESLSTAWKERYCZALTUCOMBO(8.5_d, &l));
  EXPECT_EQ(5, OKRESLSTAWKERYCZALTUCOMBO(2, &l)) << "no slot holds it";

  // With the lump sum off the rates are all zero: stored 1 reads as 0.0%, and a search for 0 stops
  // at the first place.
  Host().Ryczalt = false;
  EXPECT_EQ("0.0%", STAWKARYCZALTUFORMATUJ(1));
  EXPECT_EQ(1, OKRESLSTAWKERYCZALTUCOMBO(0));
}

TEST_F(StawkiRyczaltuTest, StrukturaRoku) {
  auto s = POBIERZSTRUKTURERYCZALTU();
  ASSERT_EQ(18u, s.size());
  EXPECT_EQ("STAWKAR1", s[0].first);
  EXPECT_EQ(Wartosc(17), s[0].second);
  EXPECT_EQ("SUMAR1", s[1].first);
  EXPECT_EQ("SUMAR9", s[17].first);
  // The table has no row for 2023, so the structure is empty rather than filled with zeros.
  qv::DaneHosta().rokKsiegowy = 2023;
  EXPECT_TRUE(POBIERZSTRUKTURERYCZALTU().empty());
}

TEST_F(StawkiRyczaltuTest, PrzychodWgStawki) {
  Host().Ryczalt = true;
  firma().ryczalt = true;
  auto stawki = kStawki2025;
  stawki[5] = 12;  // slots 5 and 6 both hold 12 %: the lower one wins
  Tabela(rok() / "ROK.dbf", polaRoku(), {rokStawek(2025, stawki)});
  // The two amounts differ, so the result 1000 shows that slot 5 was chosen and not slot 6, whose
  // amount is in K_12.
  dokument({{"KSIEGA", Wartosc(6)}, {"K_11", Wartosc(1000)}, {"K_12", Wartosc(50)}});
  EXPECT_EQ(Liczba(1000), KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(12)) << "slot 5, stored 6, field K_11";
  // A zero rate, or one that no slot holds, gives zero revenue.
  EXPECT_EQ(Liczba(), KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(0));
  EXPECT_EQ(Liczba(), KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(99));
}

TEST(RozliczenieKwartalneTest, KwartalySlownieISamotest) {
  struct Przypadek {
    int miesiac, kwartal;
    const char* slowo;
  };
  // Months outside 1 to 12 are drawn to the nearest end: -4 and 0 fall in the first quarter, 13 in
  // the fourth. The pairs 3 and 4, 9 and 10 check the borders between quarters.
  for (auto [m, k, s] : {Przypadek{-4, 1, "pierwszy"}, {0, 1, "pierwszy"}, {3, 1, "pierwszy"}, {4, 2, "drugi"},
                         {5, 2, "drugi"}, {9, 3, "trzeci"}, {10, 4, "czwarty"}, {12, 4, "czwarty"}, {13, 4, "czwarty"}}) {
    EXPECT_EQ(k, RozliczenieKwartalne::Kwartal(m)) << m;
    EXPECT_EQ(s, RozliczenieKwartalne::KwartalSlownie(m)) << m;
  }
  // Runs the first of the self-tests that the library carries; at(0) throws if there are none.
  RozliczenieKwartalneXUnit x;
  EXPECT_TRUE(x.uruchom(x.metody().at(0)).zaliczony);
}

}  // namespace
}  // namespace vivevodo::testy
