// The values of fixed assets: table paths, initial and net values with their documents, the
// write-offs of a year, the months of depreciation and their texts, and the suspension of the
// company asked for another year.

#include <gtest/gtest.h>

#include "platform/core/BladWykonania.h"
#include "platform/tables/KontekstDanych.h"
#include "tests/lib/fixedassets/FiksturaSrodkow.h"

namespace vivevodo {
namespace {

using namespace qv::literaly;
using namespace testy;
using qv::Liczba;
using qv::Wartosc;
using A = DurazodAmortyzacji;

// Rows written through the fixture may leave columns out. The expected sums show that a row
// without a year or an inventory number counts for 2025 and for ST1, so the rows spell out just
// what differs from that.
class WartosciSrodkowTest : public FiksturaSrodkow {};

TEST_F(WartosciSrodkowTest, TablePathsLieInTheYearFolderOrItsSavedMonth) {
  // Month 0 and no month at all both mean the year folder itself, while month 3 adds the two-digit
  // folder ST-03.
  EXPECT_EQ(A::tabela(2025, 0, "SRODKI"), (katalog_ / "2025" / "SRODKI").string());
  EXPECT_EQ(A::tabela(2025, std::nullopt, "DOKUMENT"), (katalog_ / "2025" / "DOKUMENT").string());
  EXPECT_EQ(A::tabela(2025, 3, "AMORTYZ"), (katalog_ / "2025" / "ST-03" / "AMORTYZ").string());
  // A root given with a trailing separator names the same folders.
  qv::DaneHosta().katalogKorzenia = katalog_.string() + "/";
  // The paths are normalised before comparing because the trailing separator may leave a doubled
  // one in the text, which names the same folder but is a different string.
  EXPECT_EQ(std::filesystem::path(A::tabela(2025, 3, "AMORTYZ")).lexically_normal(),
            (katalog_ / "2025" / "ST-03" / "AMORTYZ").lexically_normal());
}

TEST_F(WartosciSrodkowTest, InitialValuesTakeTheirDocuments) {
  dokumenty({{{"ROK", Wartosc(2021)}, {"DOKUMENT", Wartosc("MT")}, {"WARTOSC", Wartosc(1000)}},
             {{"ROK", Wartosc(2021)}, {"DOKUMENT", Wartosc("MT")}, {"WARTOSC", Wartosc(50)}, {"ROZLICZ", Wartosc(true)}},
             {{"ROK", Wartosc(2023)}, {"DOKUMENT", Wartosc("PK")}, {"ZM_WINWEN", Wartosc(-200)},
              {"ROZLICZ", Wartosc(true)}},
             {{"ROK", Wartosc(2024)}, {"DOKUMENT", Wartosc("LT")}, {"WARTOSC", Wartosc(300)}, {"ROZLICZ", Wartosc(true)}},
             {{"ROK", Wartosc(2024)}, {"NR_INWEN", Wartosc("ST2")}, {"DOKUMENT", Wartosc("LT")},
              {"WARTOSC", Wartosc(300)}, {"ROZLICZ", Wartosc(true)}}});
  const qv::Data zakup = Dn(2019, 5, 10);
  // The full value adds the raises and the correction but leaves out the LT rows: 5000 + 1000 + 50
  // - 200 = 5850.
  EXPECT_EQ(A::WartoscPoczatkowaPelna("ST1", 5000, zakup), Liczba(5850));
  // The unsettled row of 2021 stops that year's rows; 2023 still counts.
  EXPECT_EQ(A::WartoscPoczatkowaRozliczona("ST1", 5000, zakup), Liczba(4800));
  // Here the LT row of ST1 is taken off as well: 5850 - 300 = 5550. The equal LT row of ST2 must
  // not be deducted a second time.
  EXPECT_EQ(A::WartoscPoczatkowa("ST1", 5000, zakup), Liczba(5550));
  // The third argument is the depreciation so far, taken from the value above: 5550 - 550 = 5000.
  EXPECT_EQ(A::WartoscInwentarzowa("ST1", 5000, 550, zakup), Liczba(5000));
  // This one starts from the settled value, 4800 - 800 = 4000, so the unsettled raise of 1000 has
  // no part in it.
  EXPECT_EQ(A::WartoscInwentarzowaRozliczona("ST1", 5000, 800, zakup), Liczba(4000));
  // Never below zero: a sale above the value, depreciation above the value.
  EXPECT_EQ(A::WartoscPoczatkowa("ST2", 100, zakup), Liczba());
  EXPECT_EQ(A::WartoscInwentarzowa("ST2", 100, 0, zakup), Liczba());
  EXPECT_EQ(A::WartoscInwentarzowa("ST1", 5000, 9000, zakup), Liczba());
  // An empty inventory number gives zero, not the 5000 passed in.
  EXPECT_EQ(A::WartoscPoczatkowaPelna("", 5000, zakup), Liczba());
}

TEST_F(WartosciSrodkowTest, WriteOffsOfAYearCountTheirDeductiblePart) {
  // The asset has a record for each year, both with a deductible share of 50 percent. The date of
  // 1 March 2024 is what lets the cumulative sums below begin in 2024.
  srodki({{{"KUP", Wartosc(true)}, {"KUP_PROC", Wartosc(50)}, {"DATA_PRZ", Wartosc(Dn(2024, 3, 1))}},
          {{"ROK", Wartosc(2024)}, {"KUP", Wartosc(true)}, {"KUP_PROC", Wartosc(50)}}});
  odpisy({{{"MSC_AMO", Wartosc(1)}, {"WARTOSC", Wartosc(100.01_d)}},
          {{"ROK", Wartosc(2024)}, {"MSC_AMO", Wartosc(12)}, {"WARTOSC", Wartosc(40)}}});
  dokumenty({{{"ROK", Wartosc(2024)}, {"DOKUMENT", Wartosc("BO")}, {"UMORZENIE", Wartosc(1000)}}});
  EXPECT_EQ(A::WartoscOdpisowAmortyzacyjnychWRoku("ST1"), 100.01_d);
  // The last argument asks for the deductible part: half of 100.01 is 50.005, which rounds up to
  // 50.01.
  EXPECT_EQ(A::WartoscOdpisowAmortyzacyjnychWRoku("ST1", 2025, true), 50.01_d);
  // From the year of taking into use, with the opening balance brought in then.
  EXPECT_EQ(A::WartoscOdpisowAmortyzacyjnychDoRokuWlacznie("ST1"), 1140.01_d);
  EXPECT_EQ(A::WartoscOdpisowAmortyzacyjnychDoRokuWlacznie("ST1", 2025, true), 570.01_d);
  EXPECT_TRUE(A::BylaAmortyzacjaDlaSrodka("ST1"));
  EXPECT_FALSE(A::BylaAmortyzacjaDlaSrodka("ST2"));
  // The write-off for month 12 belongs to 2024, so the last month in the booking year 2025 is
  // January.
  EXPECT_EQ(A::OstatniMiesiacAmortyzacji(), 1);
}

TEST_F(WartosciSrodkowTest, MonthsFrequencyAndLimit) {
  // Three records are walked in turn. The season mask holds three T marks, hence 3 months; the
  // same mask with SEZONR set gives 12, and so does a record without a mask.
  srodki({{{"SEZON", Wartosc("TT T        ")}}, {{"SEZON", Wartosc("TT T        ")}, {"SEZONR", Wartosc(true)}}, {}});
  EXPECT_EQ(A::liczbaMiesiecy(), 3);
  qv::DBSKIP();
  EXPECT_EQ(A::liczbaMiesiecy(), 12);
  qv::DBSKIP();
  EXPECT_EQ(A::liczbaMiesiecy(), 12);
  EXPECT_EQ(A::CzestotliwoscOdpisu("M"), "miesięczna");
  EXPECT_EQ(A::CzestotliwoscOdpisu(" "), "miesięczna");
  EXPECT_EQ(A::CzestotliwoscOdpisu("K"), "kwartalna");
  EXPECT_EQ(A::CzestotliwoscOdpisu("R"), "roczna");
  EXPECT_EQ(A::CzestotliwoscOdpisu("X"), "X");
  EXPECT_EQ(A::CzestotliwoscOdpisu(), "miesięczna");  // the record's blank code
  // Until the table WSST exists the limit is a number too high to bind. Once it holds a row for
  // 2025, the stored 200000 is returned.
  EXPECT_EQ(A::limitDeMinimis(), Liczba(999999999));
  TabelaZWierszy(rok() / "WSST.dbf", {qv::testy::N("ROK", 4), qv::testy::N("LIMITDM", 14, 2)},
                 {{{"ROK", Wartosc(2025)}, {"LIMITDM", Wartosc(200000)}}});
  EXPECT_EQ(A::limitDeMinimis(), Liczba(200000));
  EXPECT_FALSE(A::BylaAmortyzacja());
}

TEST_F(WartosciSrodkowTest, MonthTexts) {
  EXPECT_EQ(A::SlownyMiesiacAmortyzacji("202503"), "Marzec 2025");
  // Month 00 is pulled up to January and month 13 down to December, and the year stays 2025 in
  // both.
  EXPECT_EQ(A::SlownyMiesiacAmortyzacji("202500"), "Styczeń 2025");
  EXPECT_EQ(A::SlownyMiesiacAmortyzacji("202513"), "Grudzień 2025");
  // Given as a number, a month past 12 runs into the next year: 14 - 12 = 2, so February 2026.
  // Zero gives an empty text instead.
  EXPECT_EQ(A::NumerycznyMiesiacAmortyzacji(14, 2025), "202602");
  EXPECT_EQ(A::NumerycznyMiesiacAmortyzacji(0, 2025), "");
  EXPECT_EQ(A::NumerycznyMiesiacAmortyzacji(Dn(2025, 3, 15)), "202503");
  EXPECT_EQ(A::NumerycznyMiesiacAmortyzacji(std::string("202507")), "202507");
  EXPECT_EQ(A::NumerycznyMiesiacAmortyzacji({}), "");
  EXPECT_EQ(A::NastepnyNumerycznyMiesiacAmortyzacji(std::string("202512")), "202601");
  // A bare month is read in the booking year, so 3 stands for March 2025 and the next one is
  // April.
  EXPECT_EQ(A::NastepnyNumerycznyMiesiacAmortyzacji(3), "202504");
}

TEST_F(WartosciSrodkowTest, TheNetValueOfASavedMonthlyRegister) {
  // With no saved March register in place the answer is empty, which differs from a value of zero.
  EXPECT_FALSE(A::WartoscInwentarzowaSrodkaTrwalego("ST1", "202503"));
  // The saved register holds its own documents: a later raise of the value is not in it.
  TabelaZWierszy(rok() / "ST-03" / "SRODKI.dbf", polaSrodkow(),
                 {{{"ROK", Wartosc(2025)}, {"NR_INWEN", Wartosc("ST1")}, {"WART_POCZ", Wartosc(1000)},
                   {"UMORZENIE", Wartosc(100)}}});
  TabelaZWierszy(rok() / "ST-03" / "DOKUMENT.dbf", polaDokumentow(), {});
  dokumenty({{{"DOKUMENT", Wartosc("MT")}, {"WARTOSC", Wartosc(500)}}});
  // The result is 1000 - 100 = 900. Reading the current documents by mistake would add 500 and
  // give 1400. The blanks around the number are ignored.
  EXPECT_EQ(A::WartoscInwentarzowaSrodkaTrwalego(" ST1 ", "202503"), Liczba(900));
  EXPECT_FALSE(A::WartoscInwentarzowaSrodkaTrwalego("ST9", "202503"));
  // Reading the saved month must leave the booking year and the data folder as they were, or later
  // calls would read the wrong tables. The 1500 below confirms that the current documents are in
  // use again.
  EXPECT_EQ(qv::DaneHosta().rokKsiegowy, 2025);
  EXPECT_FALSE(qv::DaneHosta().katalogDanych);
  EXPECT_EQ(A::WartoscPoczatkowa("ST1", 1000, {}), Liczba(1500));
}

TEST_F(WartosciSrodkowTest, SuspensionOfAnotherYearLoadsThatYearsCompanyAndComesBack) {
  std::filesystem::create_directory(katalog_ / "2023");
  std::vector<std::string> wczytane;
  // Both hooks note the booking year at the moment they are called, which shows the year being
  // switched. They hold references to locals, so they may run only while this body does.
  HostST().wybierzTaFirme = [&] { wczytane.push_back(std::to_string(qv::DaneHosta().rokKsiegowy)); };
  std::vector<std::pair<int, int>> pytania;
  HostST().zawieszona = [&](int m) {
    pytania.push_back({qv::DaneHosta().rokKsiegowy, m});
    return m == 5;
  };
  EXPECT_TRUE(A::CzyFirmaZawieszona(2023, 5));
  // Two loads are expected: 2023 before the question, then 2025 to bring the booking year's
  // company back.
  EXPECT_EQ(wczytane, (std::vector<std::string>{"2023", "2025"}));
  EXPECT_EQ(qv::DaneHosta().rokKsiegowy, 2025);
  EXPECT_FALSE(qv::DaneHosta().katalogDanych);
  // A missing year walks on towards the booking year: up from 2024 with January.
  wczytane.clear();
  pytania.clear();
  // Months below 1 count back from December of the year before, which is 0, so -7 is 5 - 12. There
  // is no 2024 folder, hence the question moves to January 2025, and as that is the booking year
  // no company is loaded.
  EXPECT_FALSE(A::CzyFirmaZawieszona(2025, -7));  // May of 2024
  EXPECT_EQ(pytania, (std::vector<std::pair<int, int>>{{2025, 1}}));
  EXPECT_TRUE(wczytane.empty());
  // Down from a later year with December.
  pytania.clear();
  // Neither 2027 nor 2026 has a folder, so the walk goes down to 2025 and asks about its last
  // month.
  A::CzyFirmaZawieszona(2027, 3);
  EXPECT_EQ(pytania, (std::vector<std::pair<int, int>>{{2025, 12}}));
}

TEST_F(WartosciSrodkowTest, AnErrorWhileSuspensionIsAskedLeavesTheBookingYearLoaded) {
  std::filesystem::create_directory(katalog_ / "2023");
  std::vector<int> wczytane;
  HostST().wybierzTaFirme = [&] { wczytane.push_back(qv::DaneHosta().rokKsiegowy); };
  // The error is raised after 2023 has been loaded, at the point where leaving early would keep
  // the wrong year in place.
  HostST().zawieszona = [](int) -> bool { qv::RAISEERROR("brak danych firmy"); };
  EXPECT_THROW(A::CzyFirmaZawieszona(2023, 5), qv::BladWykonania);
  EXPECT_EQ(qv::DaneHosta().rokKsiegowy, 2025);
  EXPECT_FALSE(qv::DaneHosta().katalogDanych);
  // The second load shows that the company itself was read again on the way out, not just the year
  // number put back.
  EXPECT_EQ(wczytane, (std::vector<int>{2023, 2025}));
}

}  // namespace
}  // namespace vivevodo
