// Duplicate detection over the year and the year before, in both document tables.

#include "lib/accounting/SprawdzDuplikat.h"

#include <gtest/gtest.h>

#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Wartosc;

// Both document tables of both years share this structure. UID is 10 characters wide, so "U1" is
// read back with eight trailing spaces.
std::vector<qv::OpisPola> pola() {
  return {N("ROK", 4),        C("UID", 10),  C("NUMER_DOK", 20), C("KSEF_REF", 36), D("DATA"),
          C("NAZWA_SKR", 15), C("NAZWA_PEL", 30), C("NIP", 13),  C("NIP_KOD", 2),   N("BRUTTO", 14, 2)};
}
// Documents made here share the day, 1 May of their year, and the amount 100. They differ only in
// what a test passes, so a match or a miss can be put down to that one difference.
Wiersz dok(int rok, const char* numer, const char* uid, const char* skr = "ABC", const char* ksef = "") {
  return {{"ROK", Wartosc(rok)},        {"UID", Wartosc(uid)},   {"NUMER_DOK", Wartosc(numer)}, {"KSEF_REF", Wartosc(ksef)},
          {"DATA", Wartosc(Dn(rok, 5, 1))}, {"NAZWA_SKR", Wartosc(skr)}, {"BRUTTO", Wartosc(100)}};
}

class SprawdzDuplikatTest : public FirmaKsiegowa {
 protected:
  // The search also looks into the year before, so both years get both tables, empty until a test
  // fills one.
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    std::filesystem::create_directory(katalog_ / "2024");
    for (int r : {2024, 2025}) {
      Tabela(katalog_ / std::to_string(r) / "DZIENNIK.dbf", pola(), {});
      Tabela(katalog_ / std::to_string(r) / "WPISY.dbf", pola(), {});
    }
  }
  void tabela(int rok, const char* t, const std::vector<Wiersz>& w) {
    Tabela(katalog_ / std::to_string(rok) / (std::string(t) + ".dbf"), pola(), w);
  }
  // Takes the first DZIENNIK record of the booking year as the examined document. The table stays
  // open on purpose: a test checks that the search makes the caller's table current again.
  SprawdzDuplikat badany() {
    EXPECT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    SprawdzDuplikat s;
    s.uzpelnijZDB();
    return s;
  }
};

TEST_F(SprawdzDuplikatTest, DuplikatRokWczesniej) {
  // The examined document is U1. U2 has another number and U9 another contractor, so only U0 from
  // 2024 matches.
  tabela(2025, "DZIENNIK", {dok(2025, "FV 12/A", "U1"), dok(2025, "FV 13/A", "U2")});
  tabela(2024, "WPISY", {dok(2024, "FV 12/A", "U0"), dok(2024, "FV 12/A", "U9", "XYZ")});
  SprawdzDuplikat s = badany();
  auto opisy = s.sprawdz();
  ASSERT_EQ(1u, opisy.size());
  EXPECT_EQ("FV 12/A dla ABC  z dnia 01.05.2024 na kwotę 100.00 (zaksięgowany w roku 2024)", opisy[0]);
  // The examined document itself is entry 0, so this list is one longer than the descriptions.
  ASSERT_EQ(2u, s.aDuplikaty.size());
  EXPECT_EQ(SprawdzDuplikat::identyfikatorDuplikatu(2025, "DZIENNIK", 1, "U1        "), s.aDuplikaty[0]);
  EXPECT_EQ(2024, s.aDuplikaty[1].rok);
  EXPECT_EQ(qv::WYBRANYOBSZAR() > 0, true) << "the caller's table is current again";

  // The value "T" takes a criterion out of the comparison. Without the contractor, U9 matches as
  // well and the count rises from 1 to 2.
  Host().oUstawieniaFirmy->DUPL_SKR = "T";  // another contractor's document counts too
  EXPECT_EQ(2u, s.sprawdz().size());
  tabela(2024, "WPISY", {});
  // A repeated search starts afresh, and when it finds nothing, the entry of the examined document
  // is dropped too.
  EXPECT_TRUE(s.sprawdz().empty());
  EXPECT_TRUE(s.aDuplikaty.empty());
}

TEST_F(SprawdzDuplikatTest, KsefIKryteriaWylaczone) {
  // Number and contractor both differ, so the equal KSeF reference alone makes the match.
  tabela(2025, "DZIENNIK", {dok(2025, "A/1", "U1", "ABC", "KSEF-9"), dok(2025, "B/7", "U2", "XYZ", "KSEF-9")});
  SprawdzDuplikat s = badany();
  ASSERT_EQ(1u, s.sprawdz().size()) << "the same KSeF reference, whatever else";
  EXPECT_EQ("B/7 o numerze KSeF KSEF-9 dla XYZ  z dnia 01.05.2025 na kwotę 100.00", s.aPowtorzony[0]);

  // With the reference and the number both taken out, nothing is left to search by, and the
  // earlier match disappears.
  Host().oUstawieniaFirmy->DUPL_KSEF = "T";
  Host().oUstawieniaFirmy->DUPL_NUM = "T";
  EXPECT_TRUE(s.sprawdz().empty()) << "no way of search is on";
}

TEST_F(SprawdzDuplikatTest, DziesiecOpisowIWiecej) {
  std::vector<Wiersz> w = {dok(2025, "F/1", "U0")};
  // Eleven duplicates in DZIENNIK and one in WPISY exceed the limit of ten descriptions. The
  // eleventh text just says there are more, while the list of records goes on: 1 + 11 + 1 = 13.
  for (int i = 1; i <= 11; ++i) w.push_back(dok(2025, "F/1", "U"));
  tabela(2025, "DZIENNIK", w);
  tabela(2025, "WPISY", {dok(2025, "F/1", "W1")});
  SprawdzDuplikat s = badany();
  auto opisy = s.sprawdz();
  ASSERT_EQ(11u, opisy.size());
  EXPECT_EQ("i więcej...", opisy.back());
  EXPECT_EQ(1u + 11u + 1u, s.aDuplikaty.size()) << "the WPISY row is still recorded";

  s.nRekord = 0;  // a document without a row of its own: the row of the same record counts
  s.sprawdz();
  EXPECT_EQ("U0", qv::Obetnij(s.aDuplikaty.at(1).uid));
}

TEST_F(SprawdzDuplikatTest, PelnaTabelaPoDacieIKwocie) {
  // With the number out of the search, X/9 is found by its equal day and amount. X/8 has the same
  // day but 200 instead of 100, so it is not.
  Host().oUstawieniaFirmy->DUPL_NUM = "T";
  Host().oUstawieniaFirmy->DUPL_DD = "T";
  Host().oUstawieniaFirmy->DUPL_WA = "T";
  Wiersz inna = dok(2025, "X/9", "U3");  // another number, the same day and amount
  Wiersz droga = dok(2025, "X/8", "U4");
  droga["BRUTTO"] = Wartosc(200);
  tabela(2025, "DZIENNIK", {dok(2025, "F/1", "U1"), inna, droga});
  SprawdzDuplikat s = badany();
  ASSERT_EQ(1u, s.sprawdz().size());
  EXPECT_EQ("U3", qv::Obetnij(s.aDuplikaty[1].uid));
}

}  // namespace
}  // namespace vivevodo::testy
