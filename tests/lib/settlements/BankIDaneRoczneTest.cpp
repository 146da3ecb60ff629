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
  // The bank's number starts after the two check digits: in 00114000... the first two are skipped
  // and 1140 follows. A country prefix in either case and blanks are accepted. An unknown bank, an
  // empty or short number and one with dashes give an empty name.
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
  // The size is fixed here, so adding or removing a bank means changing this number as well.
  EXPECT_EQ(42u, Bank::aBank().size());
  BankXUnit t;
  // The class brings checks of its own; they run here, and a failing one is reported by its method
  // name.
  for (const auto& w : t.uruchomWszystkie()) EXPECT_TRUE(w.zaliczony) << w.metoda;
}

class DaneRoczneTest : public qv::testy::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // The year folder made by the base fixture is replaced by an empty one. The last three names
    // in the list are not plain four-digit years and must not be taken for years.
    std::filesystem::remove_all(katalog_ / "2025");
    for (const char* n : {"2019", "2021", "2025", "1999", "02020", "2022a", "x2023"})
      std::filesystem::create_directory(katalog_ / n);
    std::ofstream(katalog_ / "KLIENT.dbf") << "";
  }
};

TEST_F(DaneRoczneTest, LataZNazwFolderow) {
  EXPECT_EQ((std::vector<int>{1999, 2019, 2021, 2025}), DaneRoczne::dostepneLata());
  EXPECT_EQ((std::vector<int>{2021, 2025}), DaneRoczne::dostepneLataOdRoku(2020));
  // With no argument the list starts later than 2021, which is left out.
  EXPECT_EQ((std::vector<int>{2025}), DaneRoczne::dostepneLataOdRoku());
  EXPECT_EQ(2021, DaneRoczne::pobierzOstatniRok(2024));
  // The first year before 2024 is 2019, not 1999, although 1999 is among the available years.
  EXPECT_EQ(2019, DaneRoczne::pobierzPierwszyRok(2024));
  // Zero means that there is no earlier year; the given year itself does not count.
  EXPECT_EQ(0, DaneRoczne::pobierzOstatniRok(1999));
  EXPECT_EQ(0, DaneRoczne::pobierzPierwszyRok(1999));
  EXPECT_TRUE(DaneRoczne::ostatniRok(2025));
  EXPECT_FALSE(DaneRoczne::ostatniRok(2021));
  EXPECT_FALSE(DaneRoczne::ostatniRok(2020));
  EXPECT_FALSE(DaneRoczne::istnieje(2020));
  EXPECT_TRUE(DaneRoczne::istniejaJakiekolwiekDane(2020));
  qv::DaneHosta().katalogKorzenia = katalog_ / "brak";
  EXPECT_TRUE(DaneRoczne::dostepneLata().empty());
  // With no year folders at all, any year asked about counts as the last, even one that has no
  // folder.
  EXPECT_TRUE(DaneRoczne::ostatniRok(2020));
}

TEST_F(DaneRoczneTest, LataDoWyboruIZaznaczenie) {
  for (const char* n : {"2020", "2022", "2023", "2024"}) std::filesystem::create_directory(katalog_ / n);
  struct Przypadek {
    OfertaLat oferta;
    int rokKsiegowy;
    std::vector<int> lata;
    std::size_t zaznaczony;
  };
  // The ends of an offer are inclusive and either may be open. The selection is an index: 2022 in
  // {2021, 2022, 2023} gives 1, while 2025 is not in that list, so the first entry is selected.
  for (const Przypadek& p : {Przypadek{OfertaLat(2021, 2023), 2022, {2021, 2022, 2023}, 1},
                             Przypadek{OfertaLat(2021, 2023), 2025, {2021, 2022, 2023}, 0},
                             Przypadek{OfertaLat(2024), 2025, {2024, 2025}, 1},
                             Przypadek{OfertaLat(std::nullopt, 2019), 2025, {1999, 2019}, 0},
                             Przypadek{OfertaLat(), 2019, {1999, 2019, 2020, 2021, 2022, 2023, 2024, 2025}, 1}}) {
    qv::DaneHosta().rokKsiegowy = p.rokKsiegowy;
    WyborRoku w = DaneRoczne::lataDoWyboru(p.oferta);
    EXPECT_EQ(p.lata, w.lata) << p.rokKsiegowy;
    EXPECT_EQ(p.zaznaczony, w.zaznaczony) << p.rokKsiegowy;
  }
}

// Without a window on screen a single offered year still goes on; several choose nothing.
TEST_F(DaneRoczneTest, WyborRokuBezEkranu) {
  for (bool modalne : {false, true}) {
    std::vector<int> wybrane;
    DaneRoczne::wybierzRok(OfertaLat(2025), [&](int rok) { wybrane.push_back(rok); }, modalne);
    EXPECT_EQ(std::vector<int>{2025}, wybrane);
    // Nothing is on offer from 2030 on, and from 2019 on there are three years. In neither case is
    // the callback called, so the list keeps its single 2025.
    DaneRoczne::wybierzRok(OfertaLat(2030), [&](int rok) { wybrane.push_back(rok); }, modalne);
    DaneRoczne::wybierzRok(OfertaLat(2019), [&](int rok) { wybrane.push_back(rok); }, modalne, "Który rok?");
    EXPECT_EQ(std::vector<int>{2025}, wybrane);
  }
}

}  // namespace
}  // namespace vivevodo
