// The monthly depreciation of one asset: methods, one-off write-offs, seasons, suspension,
// the de minimis limit, quarterly and yearly booking with the December adjustment, the
// settling of documents and storing; and the foreseen end of depreciation.

#include <gtest/gtest.h>

#include "platform/core/BladWykonania.h"
#include "tests/lib/fixedassets/FiksturaSrodkow.h"

namespace vivevodo {
namespace {

using namespace qv::literaly;
using namespace testy;
using qv::Liczba;
using qv::Wartosc;
using A = DurazodAmortyzacji;

// Runs A::przelicz on small asset registers and compares the amounts with sums worked out by hand.
// liniowy() gives a base row, z() changes some of its fields, srodki() makes the first row
// current, and miesiac() calculates one month for the current record. Unless storing is asked for,
// the tests can query months in any order; storing needs the record locked and changes both the
// asset and its documents. DBSKIP moves a test on to its next asset.
class PrzeliczenieTest : public FiksturaSrodkow {
 protected:
  // A straight-line monthly asset taken into use before the year.
  static Wiersz liniowy(int wartosc = 12000, int stawka = 20) {
    return {{"WART_POCZ", Wartosc(wartosc)}, {"AMORTYZ", Wartosc(1)}, {"ST_AMORT", Wartosc(stawka)},
            {"WSKAZNIK", Wartosc(1)},        {"CZEST_O", Wartosc("M")}, {"DATA_PRZ", Wartosc(Dn(2024, 6, 15))},
            {"DATA_ZAK", Wartosc(Dn(2024, 6, 1))}};
  }
  // The row is taken by value, so a shared base row stays unchanged when a case overrides its
  // fields.
  static Wiersz z(Wiersz w, const Wiersz& zmiany) {
    for (const auto& [k, v] : zmiany) w[k] = v;
    return w;
  }
  static WynikPrzeliczenia miesiac(int m, bool zapisz = false, int rok = 2025) {
    ArgumentyPrzeliczenia a;
    a.rok = rok;
    a.miesiac = m;
    a.zapisz = zapisz;
    return A::przelicz(a);
  }
  static Liczba odpis(int m) { return miesiac(m).odpis; }
  // Reads from the current record of the selected work area, so it is meaningful only while SRODKI
  // is selected.
  static Liczba pole(const char* n) { return qv::POLE(n)->jakoLiczba(); }
};

TEST_F(PrzeliczenieTest, StraightLineMonthlyAmounts) {
  srodki({liniowy(), liniowy(12000, 7)});
  WynikPrzeliczenia w = miesiac(5);
  // 12 000 × 20 % / 12 = 200 a month; the second asset at 7 % gives 70.
  EXPECT_EQ(w.odpis, Liczba(200));
  EXPECT_EQ(w.metoda, 1);
  EXPECT_FALSE(w.zawieszona);
  qv::DBSKIP();
  EXPECT_EQ(odpis(5), Liczba(70));
}

TEST_F(PrzeliczenieTest, WriteOffsStartAfterTheMonthOfTakingIntoUseOrTheSetMonth) {
  srodki({z(liniowy(), {{"DATA_PRZ", Wartosc(Dn(2025, 3, 15))}}),
          z(liniowy(), {{"MIES_NAMOR", Wartosc("202504")}})});
  // Taken into use on 15 March, the asset has its first write-off in April.
  EXPECT_EQ(odpis(3), Liczba());
  EXPECT_EQ(odpis(4), Liczba(200));
  // Reopening puts the pointer on the first record again; the second is then locked, as it is
  // about to be stored.
  qv::ZAMKNIJWSZYSTKIE();
  ASSERT_GT(qv::OTWORZZBIOR("SRODKI"), 0);
  qv::DBSKIP();
  ASSERT_TRUE(qv::RECLOCK());
  // Before the set month nothing is stored, not even the date.
  EXPECT_EQ(miesiac(2, true).odpis, Liczba());
  EXPECT_TRUE(qv::POLE("DATA_OAM")->jakoData().pusta());
  // MIES_NAMOR names the first month of write-offs itself, so 202504 already gives one in April.
  EXPECT_EQ(miesiac(4, true).odpis, Liczba(200));
  EXPECT_EQ(pole("UMORZENIE"), Liczba(200));
  EXPECT_EQ(pole("WART_INWEN"), Liczba(11800));
  // The date stored is the last day of the month calculated, not the day of the calculation.
  EXPECT_EQ(qv::POLE("DATA_OAM")->jakoData(), Dn(2025, 4, 30));
}

TEST_F(PrzeliczenieTest, TheLastWriteOffTakesWhatIsLeft) {
  const Wiersz staly = {{"AMORTYZ", Wartosc(2)}, {"MIES_OA", Wartosc(100)}, {"CZEST_O", Wartosc("M")},
                        {"DATA_PRZ", Wartosc(Dn(2024, 1, 10))}};
  srodki({z(staly, {{"WART_POCZ", Wartosc(1000.40_d)}, {"UMORZENIE", Wartosc(900)}}),
          z(staly, {{"WART_POCZ", Wartosc(1000)}, {"UMORZENIE", Wartosc(960)}})});
  // A remainder below 1.00 goes into the write-off that leaves it.
  EXPECT_EQ(odpis(5), 100.40_d);
  HostST().ST_AMNBAL = "T";
  // With this setting on, the small remainder is not added and the fixed amount stands.
  EXPECT_EQ(odpis(5), Liczba(100));
  HostST().ST_AMNBAL.clear();
  qv::DBSKIP();
  // Only 40 is left to write off, less than the monthly 100, so the amount is cut to it.
  EXPECT_EQ(odpis(5), Liczba(40));
  ArgumentyPrzeliczenia a;
  a.rok = 2025;
  a.miesiac = 6;
  // A given remainder of zero overrides what the record would allow, hence no write-off.
  a.doUmorzenia = Liczba();
  EXPECT_EQ(A::przelicz(a).odpis, Liczba());
}

TEST_F(PrzeliczenieTest, OneOffWriteOffsInTheMonthOfTakingIntoUse) {
  srodki({z(liniowy(10000), {{"TRZY", Wartosc(true)}, {"DATA_PRZ", Wartosc(Dn(2025, 3, 10))}}),
          z(liniowy(12000, 10), {{"PROPORCJA", Wartosc(true)}, {"DATA_PRZ", Wartosc(Dn(2025, 10, 1))}}),
          z(liniowy(12000, 10), {{"PROPORCJA", Wartosc(true)}, {"DATA_PRZ", Wartosc(Dn(2025, 10, 2))}})});
  WynikPrzeliczenia w = miesiac(3);
  // 30 % of 10 000 is written off at once, in the month of taking into use.
  EXPECT_EQ(w.odpis, Liczba(3000));
  EXPECT_EQ(w.metoda, 3);
  // The following months wait for nothing more in the year of taking into use.
  EXPECT_EQ(odpis(2), Liczba());
  qv::DBSKIP();
  // 30 % of 12 000 is 3600 a year. Taken into use on 1 October, the asset gets 3/12 of it, 900; a
  // day later October no longer counts and 2/12 gives 600.
  EXPECT_EQ(odpis(10), Liczba(900));
  qv::DBSKIP();
  EXPECT_EQ(odpis(10), Liczba(600));
}

TEST_F(PrzeliczenieTest, TheDeMinimisLimitCutsTheOneOffWriteOff) {
  srodki({z(liniowy(50000), {{"PIECDZIES", Wartosc(true)}, {"WART_50", Wartosc(50000)},
                             {"DATA_PRZ", Wartosc(Dn(2025, 3, 10))}})});
  ArgumentyPrzeliczenia a;
  a.rok = 2025;
  a.miesiac = 3;
  a.sumaDeMinimis = Liczba(180000);
  // No limit for the year: nothing is cut.
  EXPECT_EQ(A::przelicz(a).odpis, Liczba(50000));
  // From here the year has a limit of 200 000. With 180 000 already used, 20 000 of the 50 000 can
  // be written off, and the returned sum rises to the limit.
  TabelaZWierszy(rok() / "WSST.dbf", {qv::testy::N("ROK", 4), qv::testy::N("LIMITDM", 14, 2)},
                 {{{"ROK", Wartosc(2025)}, {"LIMITDM", Wartosc(200000)}}});
  WynikPrzeliczenia w = A::przelicz(a);
  EXPECT_EQ(w.odpis, Liczba(20000));
  EXPECT_EQ(w.sumaDeMinimis, Liczba(200000));
  a.sumaDeMinimis = Liczba(200000);
  EXPECT_EQ(A::przelicz(a).odpis, Liczba());
  // Without the sum it is read from the year's booked one-off write-offs.
  odpisy({{{"MSC_AMO", Wartosc(1)}, {"WARTOSC", Wartosc(190000)}}});
  // 200 000 − 190 000 booked in January leaves 10 000.
  EXPECT_EQ(miesiac(3).odpis, Liczba(10000));
}

TEST_F(PrzeliczenieTest, QuarterlyAssetsBookAtTheQuartersEndOrTheLiquidation) {
  srodki({z(liniowy(), {{"CZEST_O", Wartosc("K")}}),
          z(liniowy(), {{"CZEST_O", Wartosc("K")}, {"DATA_LIK", Wartosc(Dn(2025, 5, 20))}}),
          z(liniowy(), {{"CZEST_O", Wartosc("X")}})});
  EXPECT_EQ(odpis(5), Liczba());
  // June books the three months of the quarter together, 3 × 200.
  EXPECT_EQ(odpis(6), Liczba(600));
  qv::DBSKIP();
  // Liquidated on 20 May, the asset books April and May at once, 2 × 200, and has nothing left for
  // June.
  EXPECT_EQ(odpis(5), Liczba(400));
  EXPECT_EQ(odpis(6), Liczba());
  qv::DBSKIP();
  // An unknown frequency letter gives no write-off, even at the end of a quarter.
  EXPECT_EQ(odpis(6), Liczba());
}

TEST_F(PrzeliczenieTest, TheDecemberAdjustmentIsMadeOnceForAYearlyAsset) {
  // 10 000 × 7 %: 700.00 a year, 58.33 a month, 0.04 short after twelve months.
  srodki({z(liniowy(10000, 7), {{"CZEST_O", Wartosc("R")}}), z(liniowy(10000, 7), {{"CZEST_O", Wartosc("K")}}),
          liniowy(10000, 7)});
  EXPECT_EQ(odpis(11), Liczba());
  EXPECT_EQ(odpis(12), Liczba(700));
  qv::DBSKIP();
  // 3 × 58.33 = 174.99, plus the yearly 0.04. The monthly asset gets the same 0.04 on its December
  // amount only, 58.37.
  EXPECT_EQ(odpis(12), 175.03_d);
  qv::DBSKIP();
  EXPECT_EQ(odpis(11), 58.33_d);
  EXPECT_EQ(odpis(12), 58.37_d);
  // Stored once, for the whole year.
  qv::ZAMKNIJWSZYSTKIE();
  ASSERT_GT(qv::OTWORZZBIOR("SRODKI"), 0);
  ASSERT_TRUE(qv::RECLOCK());
  // The adjustment must not be added again on storing: the year comes to exactly 700.00 and leaves
  // 9300.
  EXPECT_EQ(miesiac(12, true).odpis, Liczba(700));
  EXPECT_EQ(pole("UMORZENIE"), Liczba(700));
  EXPECT_EQ(pole("WART_INWEN"), Liczba(9300));
}

TEST_F(PrzeliczenieTest, SeasonsAndSuspendedMonths) {
  srodki({z(liniowy(), {{"SEZON", Wartosc("TTTTTT      ")}})});
  // The season has one character for each month. Only the first six are marked, so the yearly 2400
  // is spread over six months, 400 each.
  EXPECT_EQ(odpis(6), Liczba(400));
  EXPECT_EQ(odpis(7), Liczba());
  EXPECT_EQ(odpis(12), Liczba());
  // April lies within the season, so the zero comes from the suspension alone, and the result
  // reports it separately.
  HostST().zawieszona = [](int m) { return m == 4; };
  WynikPrzeliczenia w = miesiac(4);
  EXPECT_EQ(w.odpis, Liczba());
  EXPECT_TRUE(w.zawieszona);
}

TEST_F(PrzeliczenieTest, SettlesTheDocumentsUpToTheMonth) {
  srodki({liniowy()});
  dokumenty({{{"DOKUMENT", Wartosc("PK")}, {"DATA_DOK", Wartosc(Dn(2025, 4, 2))}, {"ZM_WUMORZ", Wartosc(50)},
              {"ZM_WAMORT", Wartosc(10)}},
             {{"DOKUMENT", Wartosc("MT")}, {"DATA_DOK", Wartosc(Dn(2025, 5, 10))}, {"WARTOSC", Wartosc(1200)}}});
  WynikPrzeliczenia w = miesiac(5, true);
  // May is 200 plus the 10 that the April document adds to the write-off; its other change, 50,
  // appears in umorzenieDo.
  EXPECT_EQ(w.odpis, Liczba(210));
  EXPECT_EQ(w.umorzenieDo, Liczba(50));
  // The raise dated in the month counts from the next one.
  auto rozliczone = [] {
    std::vector<bool> r;
    EXPECT_TRUE(qv::XQL("FROM DOKUMENT WHERE ROK={1}", 2025));
    while (qv::XQLNEXT()) r.push_back(qv::POLE("ROZLICZ")->jakoLogiczna());
    qv::XQLCLOSE();
    return r;
  };
  EXPECT_EQ(rozliczone(), (std::vector<bool>{true, false}));
  w = miesiac(6, true);
  // The raise now counts: 13 200 × 20 % / 12 = 220. The 10 is not added a second time, because the
  // April document was settled in May.
  EXPECT_EQ(w.odpis, Liczba(220));
  EXPECT_EQ(rozliczone(), (std::vector<bool>{true, true}));
}

TEST_F(PrzeliczenieTest, StoringForAnotherYearFailsBeforeAnyDocumentIsSettled) {
  srodki({liniowy()});
  dokumenty({{{"ROK", Wartosc(2024)}, {"DOKUMENT", Wartosc("PK")}, {"DATA_DOK", Wartosc(Dn(2024, 4, 2))}}});
  // The current asset belongs to 2025. The year has to be checked before the documents are
  // touched, otherwise the 2024 one would be marked as settled with no write-off stored.
  EXPECT_THROW(miesiac(5, true, 2024), qv::BladWykonania);
  ASSERT_TRUE(qv::XQL("FROM DOKUMENT WHERE ROK={1}", 2024));
  EXPECT_FALSE(qv::POLE("ROZLICZ")->jakoLogiczna());
  qv::XQLCLOSE();
}

TEST_F(PrzeliczenieTest, ForeseesTheEndOfDepreciation) {
  const Wiersz staly = {{"AMORTYZ", Wartosc(2)}, {"CZEST_O", Wartosc("M")}, {"DATA_PRZ", Wartosc(Dn(2024, 1, 10))},
                        {"DATA_ZAK", Wartosc(Dn(2025, 1, 1))}};
  srodki({z(staly, {{"WART_POCZ", Wartosc(1000)}, {"MIES_OA", Wartosc(300)}, {"DATA_OAM", Wartosc(Dn(2025, 3, 31))}}),
          z(staly, {{"WART_POCZ", Wartosc(1000)}, {"UMORZENIE", Wartosc(1000)}, {"DATA_OAM", Wartosc(Dn(2025, 12, 31))}}),
          z(staly, {{"WART_POCZ", Wartosc(1000)}, {"BRAK_AMO", Wartosc(true)}}),
          z(staly, {{"WART_POCZ", Wartosc(1000)}, {"DATA_LIK", Wartosc(Dn(2025, 8, 15))}}),
          z(staly, {{"WART_POCZ", Wartosc(500)}, {"MIES_OA", Wartosc(1)}})});
  odpisy({{{"MSC_AMO", Wartosc(5)}, {"WARTOSC", Wartosc(100)}}});
  // The last write-off was in March, so 300 follows in April, May and June, and the last 100 in
  // July.
  EXPECT_EQ(A::dataZakonczeniaAmortyzacji(), "Lipiec 2025");
  qv::DBSKIP();
  // Nothing is left to write off, so the month comes from the last booked write-off, May, and not
  // from the December date in the record.
  EXPECT_EQ(A::dataZakonczeniaAmortyzacji(), "Maj 2025");
  qv::DBSKIP();
  EXPECT_EQ(A::dataZakonczeniaAmortyzacji(), "");
  qv::DBSKIP();
  // This asset has no monthly amount, but its liquidation in August ends the depreciation.
  EXPECT_EQ(A::dataZakonczeniaAmortyzacji(), "Sierpień 2025");
  qv::DBSKIP();
  // 500 at 1 a month would take 500 months, so a fixed text replaces the date.
  EXPECT_EQ(A::dataZakonczeniaAmortyzacji(), A::kWiecejNizDziesiecLat);
}

}  // namespace
}  // namespace vivevodo
