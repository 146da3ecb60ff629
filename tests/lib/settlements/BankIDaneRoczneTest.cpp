// The banks of account numbers and the accounting years of the company's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/contractors/DaneRoczne.h"
#include "lib/settlements/Bank.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

TEST(Bank, NazwaZNumeruRachunku) {
  struct Przypadek {
    const char* rachunek;
    const char* nazwa;
  };
  for (const Przypadek& p : {Przypadek{"PL00114000000000000000000000", "mBank"},
                             Przypadek{"PL 00 1140 0000 0000 0000 0000 0000", "mBank"},
                             Przypadek{"pl00114000000000000000000000", "mBank"},
                             Przypadek{"00113000000000000000000000", "Bank Gospodarstwa Krajowego"},
                             Przypadek{"61109010140000071219812874", "Erste Bank Polska"},
                             Przypadek{"00999000000000000000000000", ""},
                             Przypadek{"", ""},
                             Przypadek{"00114", ""},
                             Przypadek{"00-1140-0000-0000-0000-0000-0000", ""}})
    EXPECT_EQ(p.nazwa, Bank::nazwa(p.rachunek)) << p.rachunek;
  EXPECT_EQ(42u, Bank::aBank().size());
  BankXUnit t;
  for (const auto& w : t.uruchomWszystkie()) EXPECT_TRUE(w.zaliczony) << w.metoda;
}

class DaneRoczneTest : public qv::testy::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    std::filesystem::remove_all(katalog_ / "2025");
    for (const char* n : {"2019", "2021", "2025", "1999", "02020", "2022a", "x2023"})
      std::filesystem::create_directory(katalog_ / n);
    std::ofstream(katalog_ / "KLIENT.dbf") << "";
  }
};

TEST_F(DaneRoczneTest, LataZNazwFolderow) {
  EXPECT_EQ((std::vector<int>{1999, 2019, 2021, 2025}), DaneRoczne::dostepneLata());
  EXPECT_EQ((std::vector<int>{2021, 2025}), DaneRoczne::dostepneLataOdRoku(2020));
  EXPECT_EQ((std::vector<int>{2025}), DaneRoczne::dostepneLataOdRoku());
  EXPECT_EQ(2021, DaneRoczne::pobierzOstatniRok(2024));
  EXPECT_EQ(2019, DaneRoczne::pobierzPierwszyRok(2024));
  EXPECT_EQ(0, DaneRoczne::pobierzOstatniRok(1999));
  EXPECT_EQ(0, DaneRoczne::pobierzPierwszyRok(1999));
  EXPECT_TRUE(DaneRoczne::ostatniRok(2025));
  EXPECT_FALSE(DaneRoczne::ostatniRok(2021));
  EXPECT_FALSE(DaneRoczne::ostatniRok(2020));
  EXPECT_FALSE(DaneRoczne::istnieje(2020));
  EXPECT_TRUE(DaneRoczne::istniejaJakiekolwiekDane(2020));
  qv::DaneHosta().katalogKorzenia = katalog_ / "brak";
  EXPECT_TRUE(DaneRoczne::dostepneLata().empty());
  EXPECT_TRUE(DaneRoczne::ostatniRok(2020));
}

}  // namespace
}  // namespace vivevodo
